#pragma once

#include "core/guide.h"

namespace guide {

// Marks the object at the top of a venue's scene.
class SceneRoot : public Component {};

}  // namespace guide
