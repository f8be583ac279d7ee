#pragma once

#include "engine/render/camera.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "support/app_test.h"

namespace support {

// The sample's map on the phone, with the guide on it and the visitor not located.
class MapTest : public AppTest {
 protected:
  static constexpr engine::Vec2 kMiddle{187.5f, 333.5f};

  void SetUp() override { ReachTheMap(); }

  static guide::ExploreLogic& labels() { return *guide::ExploreLogic::Instance; }
  static guide::FloorManager& floors() { return *guide::FloorManager::Instance; }
  static guide::Tarvelon_Camera& camera() { return *guide::Tarvelon_Camera::Instance; }
  // In points from the top left.
  static engine::Vec2 OnScreen(engine::Vec3 point) {
    return drive::ToPoints(engine::Camera::Main()->WorldToScreenPoint(point));
  }
  static std::vector<std::string> Shown(std::string_view kind) {
    std::vector<std::string> titles;
    for (const auto& label : drive::LabelsOnScreen()) {
      if (label.kind == kind) titles.push_back(label.name);
    }
    return titles;
  }
};

}  // namespace support
