#pragma once

#include <vector>

#include "core/guide.h"
#include "engine/render/drawable.h"

namespace guide {

class ZoneLabel;

// What a gallery's label keeps clear of on screen, in pixels from the lower left: the map's own
// buttons and hint, the markers of the visitor, the works nearby and the amenities, and the other
// galleries' labels.
struct LabelObstacles {
  // A gallery's label as it stands, in the order of the registry.
  struct Gallery {
    const ZoneLabel* label = nullptr;
    std::optional<Box2> bubble, caption;
  };

  std::vector<Box2> controls, markers;
  std::vector<Gallery> galleries;
};

const LabelObstacles& ObstaclesOnScreen();
// The screen box of what is drawn, none where it lies behind the camera.
std::optional<Box2> DrawnOnScreen(const Drawable& drawn);
// Of what the object and its children draw.
std::optional<Box2> DrawnOnScreen(Node& object);
bool OverlapsAny(const Box2& box, const std::vector<Box2>& others);

}  // namespace guide
