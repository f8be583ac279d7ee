/*
 * Builds the stairs, escalators, lifts and stairwells of a floor. AddFixture marks the fixture's
 * bounds as an obstacle and picks a builder by kind, and the builder adds its shapes to the same
 * floor mesh. Stairs and escalators differ only in their colours.
 */
#include "model/furniture.h"
#include "model/walls.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr int kSteps = 12;
constexpr float kRailHeight = 3;
const Color kSteel = Hex(0xAEB6BB);

// Flights climb towards -x.
Rect Tread(const Rect& flight, int step) {
  // Step 0 is the lowest, at the +x end. On a flight from x = 0 to 24, step 0 covers 22 to 24 and
  // step 11 covers 0 to 2.
  return {flight.At({1 - (step + 1.0f) / kSteps, 0}), flight.At({1 - 1.0f * step / kSteps, 1})};
}

void AddRailing(Mesh& mesh, Vec3 from, Vec3 to, Color color) {
  // Counts the gaps, rounded down, so a rail of 10 units has 3 gaps and 4 posts. The ends must be
  // at least 3 units apart, as the count is divided by below.
  const int posts = glm::distance(from, to) / 3;
  mesh.AddBeam(from + kUp * kRailHeight, to + kUp * kRailHeight, 0.55f, color);
  for (int i = 0; i <= posts; ++i) {
    const Vec3 foot = glm::mix(from, to, 1.0f * i / posts);
    mesh.AddBeam(foot, foot + kUp * kRailHeight, 0.3f, color);
  }
}

void AddFlight(Mesh& mesh, const Rect& flight, Color tread, Color runner, Color rail) {
  for (int step = 0; step < kSteps; ++step) {
    const float top = kWallHeight * (step + 1) / kSteps;
    const Rect plan = Tread(flight, step);
    // Each step is solid down to the floor, and the last one reaches the full wall height.
    mesh.AddBox(plan, 0, top, Shade(tread, 0.9f), tread);
    // The runner starts one step's height below the tread and sticks out a little at the +x side,
    // so it covers the front of the step as well as its top.
    mesh.AddBox({plan.At({0, 0.22f}), plan.At({1.04f, 0.78f})}, top - kWallHeight / kSteps,
                top + 0.08f, Shade(runner, 0.75f), runner);
  }
  for (const float side : {0.05f, 0.95f}) {
    AddRailing(mesh, Raised(flight.At({0.98f, side}), 0.5f),
               Raised(flight.At({0.02f, side}), kWallHeight), rail);
  }
}

// The steps below are painted on the floor, darker as they go down.
void AddWell(Mesh& mesh, const Rect& well) {
  for (int step = 0; step < kSteps; ++step) {
    // Step 0 gets the darkest tone, as the +x end is the foot of the flight below.
    const Color tone = Mix(Hex(0x4A4640), Hex(0xD9D2C4), 1.0f * step / kSteps);
    const Rect plan = Tread(well, step);
    // The quarter of each tread towards the next step down is darker, which gives the flat
    // painting an edge.
    mesh.AddFlat(Rect{plan.min, plan.At({0.75f, 1})}.Outline(), 0.1f, tone);
    mesh.AddFlat(Rect{plan.At({0.75f, 0}), plan.max}.Outline(), 0.1f, Shade(tone, 0.75f));
  }
  const Path rim = well.Grown(-0.3f).Outline();
  // Only three sides get a railing. The fourth, at the -x end, stays open because the flight
  // arrives there.
  for (int side = 0; side < 3; ++side) {
    AddRailing(mesh, Raised(rim[side], 0), Raised(rim[side + 1], 0), Hex(0x76523A));
  }
}

void AddLift(Mesh& mesh, const Rect& shaft) {
  mesh.AddBox(shaft.Grown(-0.3f), 0, kWallHeight - 0.4f, Hex(0xBFD8DC), Hex(0xDCEBEC));
  const Path corners = shaft.Grown(-0.3f).Outline();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 top = Raised(corners[i], kWallHeight);
    mesh.AddBeam(Raised(corners[i], 0), top, 0.7f, kWallTop);
    // The remainder joins the last corner to the first and closes the frame.
    mesh.AddBeam(top, Raised(corners[(i + 1) % corners.size()], kWallHeight), 0.7f, kWallTop);
  }
  for (const float leaf : {0.36f, 0.64f}) {
    mesh.AddBox(Rect::Around(shaft.At({leaf, 0.02f}), {1.3f, 0.2f}), 0, 7, kGilt);
  }
}

}  // namespace

void AddFixture(Furnishings& floor, const Fixture& fixture) {
  floor.obstacles.push_back(fixture.bounds);
  if (fixture.kind == "stairs") {
    AddFlight(floor.mesh, fixture.bounds, kStone, Hex(0xB0554A), Hex(0x76523A));
  } else if (fixture.kind == "escalator") {
    AddFlight(floor.mesh, fixture.bounds, kSteel, Hex(0x7B848A), Hex(0x33383C));
  } else if (fixture.kind == "well") {
    AddWell(floor.mesh, fixture.bounds);
  } else if (fixture.kind == "lift") {
    AddLift(floor.mesh, fixture.bounds);
  } else {
    // A misspelt kind stops the build instead of leaving a gap in the floor.
    throw std::runtime_error("unknown fixture " + fixture.kind);
  }
}

}  // namespace sample
