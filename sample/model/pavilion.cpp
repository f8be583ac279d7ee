/*
 * Models three round garden buildings, one for each period of the pavilion, and the button that
 * floats beside a building. Each building is a turned core plus one part modelled on the +x axis,
 * which AddAllRound repeats eight times. The three become sibling nodes at the same spot, of which
 * one starts active. The button is two flat pictures over an undrawn box that takes the hits.
 */
#include "model/pavilion.h"

#include "model/furniture.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr int kSides = 8;

void AddAllRound(Mesh& mesh, const Mesh& part) {
  // Half steps of 45 degrees, the same angles at which AddTurned sets the corners of an
  // eight-sided shape, so posts and ribs land on corners.
  for (int side = 0; side < kSides; ++side) mesh.Add(part, Vec3(0), 360 * (side + 0.5f) / kSides);
}

Mesh Temple() {
  Mesh temple, column;
  temple.AddTurned(Vec3(0),
                   {{17, 0}, {17, 1}, {15.3f, 1}, {15.3f, 2}, {13.6f, 2}, {13.6f, 3}, {0, 3}},
                   kStone, 28);
  // Stands on the top step at 3 and is 17 high, so it ends at 20, where the ring above begins.
  column.AddTurned({11, 3, 0}, {{1.6f, 0}, {1.15f, 1}, {1, 16}, {1.6f, 17}}, kStone, 10);
  AddAllRound(temple, column);
  temple.Add(Statue(kGilt), {0, 3, 0});
  temple.AddTurned({0, 20, 0}, {{12.2f, 0}, {12.2f, 2.2f}, {13.4f, 2.6f}, {13.4f, 3.4f}, {0, 3.4f}},
                   kStone, 28);
  temple.AddBall({0, 23, 0}, {11.2f, 9, 11.2f}, Shade(kCopper, 0.9f), kCopper, 24);
  // The dome tops out at 23 + 9 = 32; the urn starts a little lower so that no gap shows on the
  // curve.
  temple.Add(Urn(kGilt), {0, 31.8f, 0});
  return temple;
}

Mesh Summerhouse() {
  const Color timber = Hex(0x6B4B32);
  const Color thatch = Hex(0xCDA962);
  Mesh hut, post;
  hut.AddTurned(Vec3(0), {{15, 0}, {15, 1}, {0, 1}}, Hex(0xA59A86), kSides);
  hut.AddTurned(Vec3(0), {{9, 1}, {9, 15}}, Hex(0xEADBBB), kSides);
  hut.AddBox({{8, -2.2f}, {8.6f, 2.2f}}, 1, 10, timber);
  post.AddBeam({13, 1, 0}, {13, 14, 0}, 1.2f, timber);
  AddAllRound(hut, post);
  for (int tier = 0; tier < 3; ++tier) {
    // Radii of 16.5, 11.5 and 6.5 from heights 13, 18.5 and 24 bring the three peaks to about
    // 30.3, 30.6 and 30.8, so the tiers overlap as layers of one roof.
    const float radius = 16.5f - 5 * tier;
    hut.AddTurned({0, 13 + 5.5f * tier, 0}, {{radius, 0}, {radius, 1.2f}, {0, radius * 1.05f}},
                  Shade(thatch, 1 - 0.06f * tier), 2 * kSides);
  }
  return hut;
}

Mesh Glasshouse() {
  const Path profile{{14, 3}, {14, 14}, {11.5f, 19}, {6, 22}, {6, 26}, {3.5f, 29}, {0, 30.5f}};
  Mesh house, frame;
  house.AddTurned(Vec3(0), {{14.8f, 0}, {14.8f, 3}, {0, 3}}, kBrick, kSides);
  house.AddTurned(Vec3(0), profile, Hex(0xA8D2D6), kSides);
  for (size_t i = 1; i < profile.size(); ++i) {
    const Vec2 joint = profile[i - 1];
    frame.AddBeam({joint, 0}, {profile[i], 0}, 0.8f, kWhite);
    // Runs from this corner to the next, 45 degrees on, so eight copies close a hoop. The loop
    // ends before the last point becomes a joint: at radius 0 this beam would have no length.
    frame.AddBeam({joint, 0}, Raised(Heading(2 * kPi / kSides) * joint.x, joint.y), 0.7f, kWhite);
  }
  AddAllRound(house, frame);
  house.Add(Urn(kWhite), {0, 30, 0});
  return house;
}

SceneNode Period(const std::string& name, const Mesh& mesh, bool shown) {
  // The mesh hangs on a child, so the `active` flag sits on a node that has no geometry of its
  // own.
  return {.name = name,
          .extras = shown ? Json() : Json{{"active", false}},
          .children = {{.name = name + " model", .primitives = {{mesh}}}}};
}

// A picture on a square that faces +z and has the picture's frame for its size.
Primitive Sign(const std::string& name, const Canvas& picture, float depth) {
  std::vector<Vec3> corners;
  for (const Vec2 corner : picture.frame().Outline()) corners.emplace_back(corner, depth);
  Mesh mesh;
  mesh.AddFace(corners, {0, 0, 1}, kWhite);
  // Picture y runs down and scene y runs up, hence the sign. The corners keep the frame's own y,
  // so the frame has to be centred on y = 0, as the trigger's is.
  mesh.MapTexture([&](Vec3 point) { return picture.Uv({point.x, -point.y}); });
  return {mesh, Share({.name = name,
                       .image = picture.Png(),
                       .alpha_mode = "BLEND",
                       .unlit = true,
                       .double_sided = true})};
}

}  // namespace

SceneNode BuildPavilion(Vec2 at) {
  return {.name = "Garden Pavilion",
          .position = Raised(at, 0),
          .extras = WithComponent("ThenAndNow"),
          .children = {Period("Temple of 1926", Temple(), true),
                       Period("Summerhouse of 1790", Summerhouse(), false),
                       Period("Glasshouse of 1865", Glasshouse(), false)}};
}

SceneNode BuildTrigger(Vec3 at) {
  const Rect square = Rect::Around({0, 0}, Vec2(1));
  Canvas disc(square, 128);
  disc.Fill(Circle({0, 0}, 0.8f), kWhite);
  disc.Fill(Circle({0, 0}, 0.72f), Hex(0x1F6F6B));
  // Smaller y is higher in the picture, so the arrow points up.
  disc.Stroke({{0, 0.36f}, {0, -0.34f}}, kWhite, 0.13f);
  disc.Stroke({{-0.3f, -0.06f}, {0, -0.36f}, {0.3f, -0.06f}}, kWhite, 0.13f);
  // A picture of its own, clear of the disc's edge at 0.8, on a node that lies 0.02 behind the
  // disc so that the two sheets do not share a plane.
  Canvas ring(square, 128);
  ring.Outline(Circle({0, 0}, 0.92f), kWhite, 0.08f);
  // The box collider takes its size from this sliver of a mesh, which is not drawn.
  Json extras = WithComponent("Removable_Trigger", Json::object(), Collider("box", "POI_Button"));
  return {
      .name = "Removable Trigger",
      .position = at,
      .scale = 9,
      .extras = extras,
      .primitives = {{BoxMesh(Rect::Around({0, 0}, {1, 0.1f}), -1, 1)}},
      .children = {{.name = "Trigger Arrow", .primitives = {Sign("Trigger arrow", disc, 0.02f)}},
                   {.name = "Trigger Ring", .primitives = {Sign("Trigger ring", ring, 0)}}}};
}

}  // namespace sample
