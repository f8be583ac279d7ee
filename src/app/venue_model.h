#pragma once

#include "app/venue.h"

namespace guide {

// Puts the venue's model under `root`, with the colliders and components that its nodes name, and
// bakes its walkable surface. Throws VenueError when the model lacks something that the map needs.
void AddVenueModel(Node& root, const Venue& venue);

}  // namespace guide
