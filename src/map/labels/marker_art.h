#pragma once

namespace guide {

// Registers the pictures of the map's bubbles, markers and route. Each is painted on first use.
void RegisterMarkerArt();

}  // namespace guide
