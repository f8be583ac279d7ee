#pragma once

#include "app/venue.h"

namespace guide {

// The guide itself, and two aids to development: its screens without the map, and the calendar.
enum class SceneKind { kMap, kTestBed, kCalendar };

// Fills the current scene, which must be empty, with the guide for a venue. It starts with the
// scene's first frame. Throws VenueError.
void BuildScene(SceneKind kind, const Venue& venue);

}  // namespace guide
