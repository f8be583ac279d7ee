#pragma once

#include "app/venue.h"

namespace guide {

// Fills the current scene, which must be empty, with the guide for a venue. It starts with the
// scene's first frame. Throws VenueError.
void BuildMapScene(const Venue& venue);

}  // namespace guide
