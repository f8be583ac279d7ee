/*
 * Builds the main house from outside: facades, stonework, and four roof ranges round a flat of
 * lead. The skyline is made first because it is used twice, as shadow baked into the slate picture
 * and as geometry among the details. Slates and facades carry pictures, while the details show
 * their vertex colours. Heights count from the ground and most plan measures from the wall line,
 * but the dome and roof light have fixed places, so the walls are expected to surround the origin.
 * AddSlopes and BuildFacades also serve the mill.
 */
#include "model/shell.h"

#include "model/furniture.h"
#include "model/shadows.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr float kBay = 17;
constexpr float kEaves = 3 * kStorey + 1;
constexpr float kRidge = kEaves + 14;
constexpr float kLeads = kEaves + 6;  // the flat between the four ranges
// Both insets count from the walls: the roof climbs 14 over the first 20, then falls 8 over the
// next 13. The walls must be more than 66 across for any leads to remain.
constexpr float kRidgeInset = 20;
constexpr float kLeadsInset = 33;
const Color kLead = Hex(0xB4BAC0);
const Color kGlass = Hex(0x4F6C80);

// A gable whose ridge runs along x.
void AddGable(Mesh& mesh, const Rect& plan, float eaves, float rise, Color roof, Color ends) {
  // The triangle stands at the low x end and is swept across the plan, so the slopes take `roof`
  // and the two gables `ends`. The third side of the sweep closes the underside.
  mesh.AddPrism({Raised(plan.min, eaves), Raised(plan.At({0, 0.5f}), eaves + rise),
                 Raised(plan.At({0, 1}), eaves)},
                {plan.size().x, 0, 0}, roof, ends);
}

// Facing +x, about the middle of its sill.
Mesh Dormer() {
  Mesh dormer;
  // The body runs back into the slope. Set 4 in from the wall, its back is 13 in, where the slates
  // are 9.1 above the eaves and its top only 7.9, so the back is buried.
  dormer.AddBox({{-9, -3}, {0, 3}}, 0, 5.5f, kStone);
  dormer.AddBox({{0, -1.8f}, {0.1f, 1.8f}}, 1, 4.8f, kGlass);
  AddGable(dormer, {{-12, -3.7f}, {0.6f, 3.7f}}, 5.5f, 2.4f, kLead, kStone);
  return dormer;
}

Mesh Chimney() {
  Mesh chimney;
  // Starts 4 below the ridge, because the slates fall 3.15 within its half length of 4.5 and would
  // leave the ends hanging.
  chimney.AddBox(Rect::Around({0, 0}, {2.2f, 4.5f}), -4, 9, kBrick);
  chimney.AddBox(Rect::Around({0, 0}, {2.8f, 5.1f}), 9, 10.2f, kStone);
  for (const float z : {-3.0f, 0.0f, 3.0f}) {
    chimney.AddTurned({0, 10.2f, z}, {{1.1f, 0}, {0.9f, 2.6f}, {0.6f, 2.6f}}, Hex(0xD19A72), 8);
    // The pot is open at the top; this dark disc, 0.1 below the rim and a little wider than the
    // mouth, closes it.
    chimney.AddTurned({0, 12.7f, z}, {{0.7f, 0}, {0, 0}}, Hex(0x3A302B), 8);
  }
  return chimney;
}

Mesh Dome() {
  constexpr int kRibs = 12;
  constexpr float kRadius = 13;
  constexpr float kSpring = 19;
  Mesh dome;
  dome.AddBox(Rect::Around({0, 0}, Vec2(kRadius + 2)), 0, 4, kStone, Shade(kStone, 0.92f));
  dome.AddTurned(Vec3(0),
                 {{kRadius, 4},
                  {kRadius, 17},
                  {kRadius + 1.6f, 17.6f},
                  {kRadius + 1.6f, kSpring},
                  {0, kSpring}},
                 kStone, 3 * kRibs);
  Path curve;
  for (int i = 0; i <= 8; ++i) {
    // The last angle is 8/17 of a half turn, about 85 degrees, so the curve stops at a radius of
    // about 1.2 and never reaches 0. The lantern, set at 33, covers the hole.
    curve.push_back(Heading(i * kPi / 17) * Vec2(kRadius - 0.3f, 15) + Vec2(0, kSpring));
  }
  dome.AddTurned(Vec3(0), curve, kCopper, 3 * kRibs);
  Mesh segment;
  for (size_t i = 1; i < curve.size(); ++i) {
    segment.AddBeam({curve[i - 1], 0}, {curve[i], 0}, 0.6f, Shade(kCopper, 1.16f));
  }
  // With three sides to a rib, AddTurned puts the middle of a flat, not a corner, behind every
  // window, and the pane stands just proud of it.
  segment.AddBox(Rect::Around({kRadius, 0}, {0.15f, 1.6f}), 7, 15, kGlass);
  for (int rib = 0; rib < kRibs; ++rib) dome.Add(segment, Vec3(0), 360.0f * rib / kRibs);
  dome.AddTurned({0, 33, 0}, {{3.4f, 0}, {3.4f, 1.2f}, {2.3f, 1.2f}, {2.3f, 6}, {3, 6.4f}}, kStone);
  dome.AddTurned({0, 39.4f, 0}, {{3, 0}, {2, 1.8f}, {0.3f, 3}, {0, 8}}, kCopper);
  dome.AddBall({0, 44, 0}, Vec3(1.1f), kGilt, kGilt);
  return dome;
}

void AddRoofLight(Mesh& mesh, const Rect& plan) {
  constexpr int kPanes = 9;
  constexpr float kSill = kLeads + 2.5f;
  constexpr float kRise = 7;
  mesh.AddBox(plan.Grown(0.8f), kLeads, kSill, kStone);
  AddGable(mesh, plan, kSill, kRise, Hex(0x9CC3D2), Hex(0x86ADBE));
  const auto apex = [&](float along) { return Raised(plan.At({along, 0.5f}), kSill + kRise); };
  // Nine panes need ten bars, hence <=.
  for (int bar = 0; bar <= kPanes; ++bar) {
    const float along = 1.0f * bar / kPanes;
    for (const float side : {0.0f, 1.0f}) {
      mesh.AddBeam(Raised(plan.At({along, side}), kSill), apex(along), 0.55f, kWhite);
    }
  }
  mesh.AddBeam(apex(0), apex(1), 0.9f, kWhite);
}

void AddPortico(Mesh& mesh, float front) {
  constexpr float kDepth = 13;
  constexpr float kHalf = 25;
  constexpr float kPodium = 3.5f;
  constexpr float kCapital = kEaves - 7;
  const float edge = front + kDepth;
  for (int step = 0; step < 4; ++step) {
    // Nested boxes, each 1.8 wider and lower than the one before: tops at 3.5, 2.625, 1.75 and
    // 0.875. What sticks out of each is a step.
    const float spread = 1.8f * step;
    mesh.AddBox({{front, -kHalf - spread}, {edge + 1 + spread, kHalf + spread}}, 0,
                kPodium * (1 - step / 4.0f), Shade(kStone, 0.86f), kStone);
  }
  // The middle gap is 18 against 13 at the sides, to leave the door in view.
  for (const float z : {-22.0f, -9.0f, 9.0f, 22.0f}) {
    // Based at 0, so the heights in the profile are scene heights and can use kPodium and kCapital
    // directly.
    mesh.AddTurned({edge - 3, 0, z},
                   {{3.2f, kPodium},
                    {3.2f, kPodium + 1.5f},
                    {2.5f, kPodium + 1.6f},
                    {2, kCapital - 3},
                    {3, kCapital}},
                   kStone, 14);
  }
  mesh.AddBox({{front, -5.8f}, {front + 0.6f, 5.8f}}, kPodium, 21, kStone);
  mesh.AddBox({{front, -4.2f}, {front + 0.8f, 4.2f}}, kPodium, 19, Hex(0x1F6F6B));
  mesh.AddBox({{front, -kHalf}, {edge, kHalf}}, kCapital, kEaves, kStone);
  // Reaches back as far as the main ridge. There the slates are 14 above the eaves and this roof
  // 12.5, so its far end is hidden inside.
  AddGable(mesh, {{front - kRidgeInset, -kHalf - 1}, {edge, kHalf + 1}}, kEaves, 12.5f, kLead,
           Shade(kStone, 0.88f));
  const Vec3 apex{edge, kEaves + 12.7f, 0};
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 foot{edge, kEaves, side * (kHalf + 1.5f)};
    mesh.AddBeam(foot, apex, 2, kStone);
    mesh.AddBeam(foot, {edge, kEaves, 0}, 1.8f, kStone);
    for (float back = 4; back < kDepth + kRidgeInset - 2; back += 4) {
      // Both ends drop by 0.3, so the seam lies half sunk in the lead and does not float above it.
      mesh.AddBeam(foot - Vec3(back, 0.3f, 0), apex - Vec3(back, 0.3f, 0), 0.5f,
                   Shade(kLead, 0.9f));
    }
  }
  mesh.AddBall({edge, kEaves + 5.5f, 0}, {0.5f, 3.2f, 3.2f}, kGilt, kGilt, 14);
  // Smaller and 0.3 further out than the gilt disc behind, which is left showing as a rim.
  mesh.AddBall({edge + 0.3f, kEaves + 5.5f, 0}, {0.4f, 2.5f, 2.5f}, Hex(0x1F6F6B), Hex(0x1F6F6B),
               14);
}

// Everything that stands up from the roof, and so throws a shadow on it.
Mesh Skyline(const Rect& walls) {
  const Rect ridge = walls.Grown(-kRidgeInset);
  const Rect sills = walls.Grown(-4);
  // The slates are 2.8 above the eaves at 4 in from the wall, so the sill sits 0.4 below them and
  // no gap shows.
  const float sill = kEaves + 2.4f;
  Mesh mesh;
  for (const float side : {0.0f, 1.0f}) {
    for (const float along : {0.0f, 0.33f, 0.67f, 1.0f}) {
      mesh.Add(Chimney(), Raised(ridge.At({along, side}), kRidge));
    }
    for (const float along : {0.17f, 0.29f, 0.44f, 0.56f, 0.71f, 0.83f}) {
      // Dormers face +x as modelled: side 0 turns them by 90 to -z, side 1 by -90 to +z. The pair
      // below turns by 180 or not at all.
      mesh.Add(Dormer(), Raised(sills.At({along, side}), sill), 90 - 180 * side);
    }
    for (const float across : {0.19f, 0.81f}) {
      mesh.Add(Dormer(), Raised(sills.At({side, across}), sill), 180 - 180 * side);
    }
  }
  mesh.Add(Dome(), {26, kLeads, 0});
  AddRoofLight(mesh, {{-52, -13}, {-4, 13}});
  return mesh;
}

Mesh Stonework(const Rect& walls) {
  Mesh mesh;
  mesh.AddBox(walls.Grown(0.7f), 0, 2.5f, Shade(kStone, 0.85f));
  mesh.AddBox(walls.Grown(0.6f), kStorey - 1, kStorey + 1, kStone);
  mesh.AddBox(walls.Grown(2), kEaves - 2, kEaves, kStone);
  const Path eaves = walls.Outline();
  const Path ridge = walls.Grown(-kRidgeInset).Outline();
  for (size_t i = 0; i < eaves.size(); ++i) {
    // Moves the pier 1.2 in along both axes towards the origin: a corner at (60, -40) gives (58.8,
    // -38.8). With a half width of 2 it still stands 0.8 proud of the wall.
    mesh.AddBox(Rect::Around(eaves[i] - glm::sign(eaves[i]) * 1.2f, Vec2(2)), 0, kEaves + 3,
                kStone);
    mesh.Add(Urn(kStone), Raised(eaves[i] - glm::sign(eaves[i]) * 1.2f, kEaves + 3));
    // Both outlines list their corners in the same order, so equal indices are the two ends of one
    // hip.
    mesh.AddBeam(Raised(eaves[i], kEaves), Raised(ridge[i], kRidge), 1.1f, kLead);
    mesh.AddBeam(Raised(ridge[i], kRidge), Raised(ridge[(i + 1) % ridge.size()], kRidge), 1.3f,
                 kLead);
  }
  AddPortico(mesh, walls.max.x);
  return mesh;
}

void PaintSlates(Canvas& plan, const Rect& walls) {
  constexpr float kCourse = 1.5f;
  constexpr float kWidth = 2.2f;
  Dice dice("slates");
  plan.Wash(Shade(kSlate, 0.78f));
  // Courses run as closed rectangles from the walls inwards: 33 / 1.5 makes 22 of them, ending at
  // the leads.
  for (float inset = 0; inset < kLeadsInset; inset += kCourse) {
    const Rect course = walls.Grown(-inset - kCourse / 2);
    for (const int axis : {0, 1}) {
      Vec2 half(kCourse / 2 - 0.12f);
      // The slate is long on the axis its row follows. The trimmed margins let the dark wash
      // through as joints.
      half[axis] = kWidth / 2 - 0.05f;
      for (const Vec2 start : {course.min, course.max}) {
        Vec2 at = start;
        // Only the other coordinate of `start` lasts, and picks one of two opposite sides; this
        // one restarts from the low end, with a random offset so that joints do not line up.
        for (at[axis] = course.min[axis] + dice.Between(0, 1); at[axis] < course.max[axis];
             at[axis] += kWidth) {
          plan.Fill(Rect::Around(at, half).Outline(), Shade(kSlate, 1 + dice.Spread(0.07f)));
        }
      }
    }
  }
  const Rect leads = walls.Grown(-kLeadsInset);
  plan.Fill(leads.Outline(), kLead);
  for (float x = leads.min.x; x < leads.max.x; x += 5) {
    plan.Stroke({{x, leads.min.y}, {x, leads.max.y}}, Shade(kLead, 0.88f), 0.4f);
  }
  plan.Soften(2, 0.4f, [&](Canvas& sheet) { sheet.Outline(leads.Outline(), Hex(0x1C2836), 2); });
}

Primitive Slates(const Rect& walls, const Mesh& skyline) {
  Canvas plan(walls, 1400);
  PaintSlates(plan, walls);
  // One level serves the whole roof: shadows fall as if all of it lay at the height of the leads.
  BakeShadows(plan, skyline, {.level = kLeads, .softness = 1, .strength = 0.26f});
  Mesh mesh;
  AddSlopes(mesh, walls, kEaves, walls.Grown(-kRidgeInset), kRidge, kWhite);
  AddSlopes(mesh, walls.Grown(-kRidgeInset), kRidge, walls.Grown(-kLeadsInset), kLeads, kWhite);
  mesh.AddFlat(walls.Grown(-kLeadsInset).Outline(), kLeads, kWhite);
  // Maps by plan position and ignores height, so the picture drops straight down on the slopes and
  // the baked shadows stay under what throws them.
  mesh.MapTexture([&](Vec3 point) { return plan.Uv(OnPlan(point)); });
  return {mesh, Share({.name = "Slates", .image = plan.Jpeg(85)})};
}

}  // namespace

void AddSlopes(Mesh& mesh, const Rect& from, float from_height, const Rect& to, float to_height,
               Color color) {
  const Path a = from.Outline();
  const Path b = to.Outline();
  // Joins corner i of one rectangle to corner i of the other. Facing up suits slopes that rise
  // inwards as well as those that fall inwards, as long as none is vertical.
  for (size_t i = 0; i < a.size(); ++i) {
    const size_t next = (i + 1) % a.size();
    mesh.AddFace({Raised(a[i], from_height), Raised(a[next], from_height),
                  Raised(b[next], to_height), Raised(b[i], to_height)},
                 kUp, color);
  }
}

Primitive BuildFacades(const Rect& outline, int storeys) {
  Canvas bay({{0, -3 * kStorey}, {kBay, 0}}, 768);
  Dice dice("facade");
  PaintBay(bay, dice, {0, 0}, kBay);
  const float top = storeys * kStorey;
  const Path corners = outline.Outline();
  Mesh mesh;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    // Stretches the bay to fit a whole number: a side of 100 is 5.88 bays, so it gets 6 of 16.67.
    // A side shorter than half a bay would round to none.
    const float bay_width = glm::distance(a, b) / std::round(glm::distance(a, b) / kBay);
    // Each side has its own start and bay width, so it is mapped in a mesh of its own before it
    // joins the rest.
    Mesh face;
    face.AddFace({Raised(a, 0), Raised(b, 0), Raised(b, top), Raised(a, top)},
                 Raised(a + b - 2.0f * outline.centre(), 0), kWhite);
    face.MapTexture([&](Vec3 point) {
      // Across, the value counts bays and runs past 1, so the picture repeats. Upwards it is a
      // height in a picture three storeys tall, whose y is negative above the ground.
      return Vec2(glm::distance(OnPlan(point), a) / bay_width, bay.Uv({0, -point.y}).y);
    });
    mesh.Add(face);
  }
  return {mesh, Share({.name = "Facade", .image = bay.Jpeg(90)})};
}

std::vector<Primitive> BuildShell(const Rect& footprint) {
  const Rect walls = footprint.Grown(kShellMargin);
  const Mesh skyline = Skyline(walls);
  Mesh details = Stonework(walls);
  details.Add(skyline);
  return {Slates(walls, skyline), {details}, BuildFacades(walls, 3)};
}

}  // namespace sample
