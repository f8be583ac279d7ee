#pragma once

#include "model/scene_node.h"

namespace sample {

// The garden pavilion as it is today, as first built, and as a glasshouse in between.
SceneNode BuildPavilion(Vec2 at);
// The round button that floats beside a building and sets off its effect.
SceneNode BuildTrigger(Vec3 at);

}  // namespace sample
