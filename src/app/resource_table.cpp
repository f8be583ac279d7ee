#include "app/resource_table.h"

#include "engine/scene/resources.h"

namespace guide {

void RegisterResources() {}

}  // namespace guide
