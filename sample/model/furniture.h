#pragma once

#include "common/house_plan.h"
#include "model/mesh.h"

namespace sample {

// What stands on a floor, and the patches of floor that it takes up.
struct Furnishings {
  Mesh mesh;
  std::vector<Rect> obstacles;
};

void FurnishRoom(Furnishings& floor, const Room& room);
void AddFixture(Furnishings& floor, const Fixture& fixture);

// A draped figure about 7 units tall, for indoors and out.
Mesh Statue(Color color);
Mesh Urn(Color color);

}  // namespace sample
