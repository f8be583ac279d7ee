#pragma once

#include "app/venue.h"

namespace guide {

// Puts the venue's model under `root`, with the colliders and components that its nodes name, and
// begins to bake its walkable surface. Throws VenueError when the model lacks something that the
// map needs.
void AddVenueModel(Node& root, const Venue& venue);
// Waits for the walkable surface. Throws VenueError when it could not be baked.
void FinishVenueModel(const Venue& venue);

}  // namespace guide
