#pragma once

#include "core/guide.h"

namespace guide {

// Map tuning per venue, chosen by the exact name of the scene.
class MapConfigurations {
 public:
  static inline std::string& CurrentScene = SceneStatic<std::string>();
  static const MapConfigurations& Instance();

  static void setGuide(std::string scene) { CurrentScene = std::move(scene); }
  // Scene units by which a label floats above its plotted point.
  static float getLabelHeightOffset();
  // The text resources that the developer loaders read.
  static std::string getPOIDebugJSON();
  static std::string getZoneDebugJSON();
  static std::string getOverviewDebugJSON();
  static std::string getAdminJSON();
  // The recorded test track.
  static std::string getDebugPath() { return "Debug/indoor_demo_path"; }
};

}  // namespace guide
