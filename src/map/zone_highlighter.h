#pragma once

#include "engine/render/camera.h"
#include "model/guide_records.h"

namespace guide {

// Lays a translucent polygon over a zone, seen through a camera of its own.
class ZoneHighlighter : public Component {
 public:
  void highlightZone(const std::vector<QvxLatLng>& points, Color color, int floor);
  void deHighlight() { disableEffect(); }
  void enableEffect() { highlightCamera->culling_mask = Layer("ZoneHighlight"); }
  void disableEffect() { highlightCamera->culling_mask = 0; }
  bool isEffectEnabled() const { return false; }

  std::vector<Vec3> createPoints(const std::vector<QvxLatLng>& points, int floor) const;
  void createPolygon(const std::vector<Vec3>& vertices, Color color);

  Handle<Camera> highlightCamera;
  Handle<Node> bottomZonePolygon;
  // The walkable height of each floor, by floor number.
  std::vector<float> floorYpositons;
};

// Three indices to a triangle, by clipping the ears of a simple polygon.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace guide
