#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include "engine/navigation/nav_mesh.h"

namespace engine {

using DetourMesh = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;

// Link areas are numbered from this in the order of `link_areas`.
inline constexpr int kFirstLinkArea = 1;

DetourMesh BakeSurface(const NavSource& source, const std::vector<std::string>& link_areas);

}  // namespace engine
