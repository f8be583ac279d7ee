#pragma once

#include "app/fields.h"

namespace guide {

// Adds the components that a node's "components" property names, with their values.
// Every node of the model must exist by then, since values may refer to them.
void AddSceneComponents(Node& node, Fields components);

}  // namespace guide
