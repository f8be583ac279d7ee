#pragma once

#include "engine/scene/scene.h"

namespace guide {

using namespace engine;

// The floor number of whatever is outdoors or on every floor.
inline constexpr int kNoFloor = -100000;

}  // namespace guide
