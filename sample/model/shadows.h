#pragma once

#include "model/mesh.h"
#include "paint/canvas.h"

namespace sample {

struct Shading {
  float level = 0;  // height of the surface that is shaded
  float softness;   // scene units
  float strength;   // opacity of full shadow
};

// Paints on a plan the shadows that `casters` throw in the map's light, and the dusk round their
// feet. The app draws no shadows of its own.
void BakeShadows(Canvas& plan, const Mesh& casters, const Shading& shading);

}  // namespace sample
