/*
 * Collects gravel, walks, lawns, beds and planting, then turns them into scene nodes. Planting
 * becomes real geometry at once, while flat areas are only listed until Build paints them as
 * pictures with the shadows baked in. The ground is painted twice, once for the garden and once
 * for the park around it, and the two pictures must agree where they meet. All additions therefore
 * have to precede Build.
 */
#include "model/landscape.h"

#include <algorithm>
#include <array>
#include <future>

#include "model/shadows.h"
#include "model/shell.h"
#include "paint/brushwork.h"

namespace sample {
namespace {

// The garden is drawn finely, and the park round it coarsely.
const Rect kGarden{{-310, -170}, {250, 170}};
// Encloses the garden, and is square so that the round fade in PaintGround ends 10 short of all
// four sides.
const Rect kPark{{-760, -700}, {640, 700}};
const Color kGrass = Hex(0xA9C487);
const Color kGravel = Hex(0xEADFC6);
const Color kEdging = Hex(0xC9BFA2);
const Color kHedge = Hex(0x5B8753);
const Color kBackdrop = Hex(0xE9ECE4);

void PaintGrass(Canvas& plan) {
  constexpr float kStripe = 9;
  // Made afresh in each call, and drawn over the whole park whatever the canvas shows, so that the
  // same patches fall in both pictures and match at the join.
  Dice dice("grass");
  plan.Wash(kGrass);
  for (float z = kPark.min.y; z < kPark.max.y; z += 2 * kStripe) {
    plan.Fill(Oblong(kPark.min.x, z, kPark.max.x, z + kStripe), Alpha(kWhite, 0.055f));
  }
  plan.Soften(8, 1, [&](Canvas& sheet) {
    for (int i = 0; i < 500; ++i) {
      const Vec2 at = dice.In(kPark);
      const float radius = dice.Between(25, 80);
      sheet.Glow(at, Vec2(radius), i % 2 ? Hex(0xC6D293, 0.25f) : Hex(0x86AE78, 0.22f));
    }
  });
}

void PaintBed(Canvas& plan, const Rect& bed, Color flowers) {
  Dice dice("flowers");
  plan.Fill(bed.Outline(), Hex(0x6F9460));
  // The number of flowers follows the area: a bed 24 by 24 gets 576 * 0.7 = 403.2, hence 404 dots.
  for (int i = 0; i < bed.size().x * bed.size().y * 0.7f; ++i) {
    const Vec2 at = dice.In(bed.Grown(-1.5f));
    plan.Stroke({at, at}, Mix(flowers, kWhite, dice.Between(0, 0.45f)), 1.1f);
  }
}

// Unlit, since the light is baked in and the rim must match the backdrop exactly.
MaterialRef GroundMaterial(const std::string& name, const Canvas& plan) {
  return Share({.name = name, .image = plan.Jpeg(86), .unlit = true});
}

}  // namespace

// One set of dice serves all trees, so adding or moving a call that plants them alters the draws
// of those after it.
Landscape::Landscape() : dice_("landscape") {}

void Landscape::AddGravel(const Path& area) { gravel_.push_back(area); }
void Landscape::AddWalk(const Path& line, float width) { walks_.push_back({line, width}); }
void Landscape::AddLawn(const Path& area) { lawns_.push_back(area); }

void Landscape::AddBed(const Rect& bed, Color flowers) {
  beds_.emplace_back(bed, flowers);
  const Path corners = bed.Outline();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % corners.size()];
    // Corners may run either way along an edge, so they are sorted into a proper rectangle. It has
    // no thickness until grown, which makes a hedge 1.8 thick that overlaps its neighbours at the
    // corners.
    const Rect run{glm::min(corners[i], next), glm::max(corners[i], next)};
    scenery_.AddBox(run.Grown(0.9f), 0, 2.2f, Shade(kHedge, 0.9f), kHedge);
  }
}

void Landscape::AddTree(Vec2 at, float height) {
  static const std::array kFoliage{Hex(0x86AE62), Hex(0x76A362), Hex(0x9DBB68), Hex(0x679766),
                                   Hex(0x86AE62), Hex(0x76A362), Hex(0xB5BF66), Hex(0xCBA75C)};
  constexpr int kBoughs = 5;
  const Color lit = dice_.Pick(kFoliage);
  const Color shaded = Mix(lit, Hex(0x2C5546), 0.6f);
  const bool near = kGarden.DistanceTo(at) == 0;
  const float turn = dice_.Between(0, kPi);
  // Remembered for the spacing test in AddWood. Yews are not, so a wood may come close to them.
  trees_.push_back(at);
  scenery_.AddTurned(Raised(at, 0), {{height * 0.04f, 0}, {height * 0.025f, height / 2}},
                     Hex(0x7A6248), 5);
  scenery_.AddBall(Raised(at, height * 0.7f), Vec3(0.27f, 0.3f, 0.27f) * height, shaded,
                   Shade(lit, 1.06f), near ? 11 : 8);
  for (int bough = 0; bough < kBoughs; ++bough) {
    const Vec2 out =
        Heading(turn + 2 * kPi * bough / kBoughs) * height * dice_.Between(0.17f, 0.24f);
    const Vec3 centre = Raised(at + out, height * dice_.Between(0.48f, 0.62f));
    scenery_.AddBall(centre, Vec3(height * dice_.Between(0.15f, 0.2f)), shaded, lit, near ? 9 : 6);
  }
}

void Landscape::AddYew(Vec2 at, float height) {
  scenery_.AddTurned(
      Raised(at, 0),
      Placed({{0.26f, 0}, {0.29f, 0.15f}, {0.17f, 0.6f}, {0, 1}}, {0, 0}, Vec2(height)),
      Hex(0x4A7A55), 10);
}

// `count` is the number of tries, not of trees, since spots that are closed or within 24 of a
// trunk are skipped. Each tree planted counts against the tries after it.
void Landscape::AddWood(const Rect& area, int count, const std::function<bool(Vec2)>& open) {
  constexpr float kSpacing = 24;
  for (int i = 0; i < count; ++i) {
    const Vec2 at = dice_.In(area);
    const auto crowds = [&](Vec2 tree) { return glm::distance(tree, at) < kSpacing; };
    if (open(at) && std::ranges::none_of(trees_, crowds)) AddTree(at, dice_.Between(30, 48));
  }
}

// Runs on two threads at once during Build, so it must go on changing nothing in the landscape.
Canvas Landscape::PaintGround(const Rect& frame, int pixels, const Mesh& casters) const {
  Canvas plan(frame, pixels);
  PaintGrass(plan);
  // All edgings come before all fills, so that gravel covers them where walks and areas meet and
  // no line crosses a junction. Lawns follow, cut out of the gravel with edgings of their own.
  for (const Path& area : gravel_) plan.Outline(area, kEdging, 1.6f);
  for (const Walk& walk : walks_) plan.Stroke(walk.line, kEdging, walk.width + 1.6f);
  for (const Path& area : gravel_) plan.Fill(area, kGravel);
  for (const Walk& walk : walks_) plan.Stroke(walk.line, kGravel, walk.width);
  for (const Path& area : lawns_) {
    plan.Outline(area, kEdging, 1.6f);
    plan.Fill(area, kGrass);
  }
  for (const auto& [bed, flowers] : beds_) PaintBed(plan, bed, flowers);
  AddGrain(plan, 0.025f);
  BakeShadows(plan, casters, {.softness = 1.8f, .strength = 0.24f});
  // Transparent backdrop rather than plain transparency, so that the fade keeps the backdrop's
  // hue.
  const Color clear = Alpha(kBackdrop, 0);
  plan.Wash(Ink::Radial(
      kPark.centre(), kPark.size().x / 2 - 10,
      {clear, clear, clear, clear, Alpha(kBackdrop, 0.25f), Alpha(kBackdrop, 0.8f), kBackdrop}));
  return plan;
}

SceneNode Landscape::Build() {
  // A copy, because the other casters only throw shadows here and must not show up in the
  // planting.
  Mesh casters = scenery_;
  casters.Add(other_casters_);
  // The task refers to `casters` and the landscape by reference, so neither may change until get()
  // has returned.
  auto painting =
      std::async(std::launch::async, [&] { return PaintGround(kGarden, 2048, casters); });
  const Canvas park = PaintGround(kPark, 1280, casters);
  Mesh surround;
  // With both heights 0 the slopes lie flat, forming a ring of park with a hole that the garden's
  // sheet fills.
  AddSlopes(surround, kPark, 0, kGarden, 0, kWhite);
  surround.MapTexture([&](Vec3 point) { return park.Uv(OnPlan(point)); });
  // Mapped short of the picture's rim, where the far side would bleed in.
  const Canvas garden = painting.get();
  Mesh middle = SheetMesh(kGarden, 0);
  middle.MapTexture(
      [&](Vec3 point) { return glm::clamp(garden.Uv(OnPlan(point)), 0.002f, 0.998f); });
  return {.name = "OutsideGrounds",
          .children = {{.name = "Planting", .primitives = {{scenery_}}},
                       {.name = "Lawn",
                        .primitives = {{middle, GroundMaterial("Garden", garden)},
                                       {surround, GroundMaterial("Park", park)}}},
                       {.name = "Ground Surface",
                        .extras = Collider("mesh", "POI_GROUND"),
                        .primitives = {{SheetMesh(kPark, 0)}}}}};
}

}  // namespace sample
