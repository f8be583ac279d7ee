#pragma once

#include "core/guide.h"

namespace guide {

// Throws a VenueError about `file` unless the model has every object that the map looks for.
void CheckSceneContract(Node& root, const std::string& file);

// The first node of that name or tag that will be active once the scene wakes.
Node* FindInModel(Node& root, std::string_view name);
Node* FindTagInModel(Node& root, std::string_view tag);

}  // namespace guide
