#pragma once

#include "engine/widgets/inspect.h"
#include "host/session.h"

namespace drive {

// A bubble on the map.
struct LabelSighting : engine::Sighting {
  // "zone", "poi", "amenity", "marker", "route" or "visitor".
  std::string kind;
  int id = 0;
  // An amenity's type.
  std::string type;
};

std::vector<LabelSighting> LabelsOnScreen();

// What a text names: a text equal to it, a control of that name, a label with that title, a text
// that contains it, or an amenity of that type. Of several, the frontmost.
std::optional<engine::Sighting> FindOnScreen(std::string_view text);

// Everything that the `see` command answers, as a JSON object.
std::string DescribeScreen(host::Session& session);

// Between pixels from the bottom left and points from the top left.
engine::Vec2 ToPoints(engine::Vec2 pixels);
engine::Vec2 ToPixels(engine::Vec2 points);

}  // namespace drive
