#pragma once

#include "model/guide_index.h"

namespace guide {

// The current guide and its index, through which the screens read zones and POIs.
class MobileMapInterface : public Component, public GuideIndex {
 public:
  // Both are none until the first guide.
  static inline Handle<MobileMapInterface> Instance;
  static inline GuidePtr& CMS = SceneStatic<GuidePtr>();
  static inline Color& ThemeColor = SceneStatic<Color>();

  // Indexes a freshly parsed guide and puts its labels on the map, in place of any earlier ones.
  static void Initialize(GuidePtr MI, Color TC);
};

}  // namespace guide
