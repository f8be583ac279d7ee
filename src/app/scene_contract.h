#pragma once

#include <set>

#include "core/guide.h"

namespace guide {

// Throws a VenueError about `file` unless the model has every object that the map looks for.
// `walkable` are the nodes whose meshes make the walkable surface.
void CheckSceneContract(Node& root, const std::string& file, const std::set<const Node*>& walkable);

// The first node of that name or tag that will be active once the scene wakes.
Node* FindInModel(Node& root, std::string_view name);
Node* FindTagInModel(Node& root, std::string_view tag);

}  // namespace guide
