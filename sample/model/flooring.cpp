/*
 * Paints a room's floor in layers, later ones covering earlier ones. PaintFlooring confines them
 * all to the room's bounds, picks the pattern by the room's flooring, frames it, and lays a rug or
 * a compass rose on top in some rooms. The pattern painters overrun the walls and count on that
 * confinement.
 */
#include "model/flooring.h"

#include "common/dice.h"

namespace sample {
namespace {

// Rows of blocks, each row shifted along by `stagger` of a block.
void PaintBlocks(Canvas& plan, const Room& room, Vec2 block, float stagger, float variety) {
  Dice dice(room.name);
  plan.Wash(Shade(room.tint, 0.9f));
  for (int row = 0; row * block.y < room.bounds.size().y; ++row) {
    // With a stagger of 0.37 and blocks 13 long, successive rows start 0, 4.81, 9.62 and 1.43
    // units left of the wall.
    const float shift = glm::fract(row * stagger) * block.x;
    for (float x = room.bounds.min.x - shift; x < room.bounds.max.x; x += block.x) {
      const Vec2 corner{x, room.bounds.min.y + row * block.y};
      // Shrinking each block by 0.05 a side lets the darker wash show through as joints 0.1 wide.
      plan.Fill(Rect{corner, corner + block}.Grown(-0.05f).Outline(),
                Shade(room.tint, 1 + dice.Spread(variety)));
    }
  }
}

void PaintChequer(Canvas& plan, const Room& room) {
  constexpr float kTile = 3;
  const Path diamond{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // Diamonds stand 6 apart, so a room 60 wide gets a reach of 60 / 12 + 1 = 6, and its outermost
  // centres lie 36 from the middle, past the wall at 30.
  const glm::ivec2 reach(room.bounds.size() / (4 * kTile) + 1.0f);
  plan.Wash(Shade(room.tint, 1.04f));
  for (int i = -reach.x; i <= reach.x; ++i) {
    for (int j = -reach.y; j <= reach.y; ++j) {
      plan.Fill(Placed(diamond, room.bounds.centre() + Vec2(i, j) * (2 * kTile), Vec2(kTile)),
                Shade(room.tint, 0.93f));
    }
  }
}

void PaintCompassRose(Canvas& plan, Vec2 centre) {
  constexpr float kRadius = 9;
  const Color inlay = Hex(0x5E8F8A);
  plan.Fill(Circle(centre, kRadius), Hex(0xF2ECDD));
  plan.Outline(Circle(centre, kRadius), inlay, 0.6f);
  // The odd points go first so that the longer even ones lie over them.
  for (const int point : {1, 3, 5, 7, 0, 2, 4, 6}) {
    const float angle = point * kPi / 4;
    const Vec2 tip = centre + Heading(angle) * kRadius * (point % 2 ? 0.62f : 0.92f);
    plan.Fill({centre, tip, centre + Heading(angle + kPi / 4) * 2.0f}, inlay);
    plan.Fill({centre, tip, centre + Heading(angle - kPi / 4) * 2.0f}, Hex(0xCDB277));
  }
}

void PaintRug(Canvas& plan, const Room& room) {
  // The rug stops 13 short of each end of the room, which must therefore be more than 26 wide.
  const Rect rug = Rect::Around(room.bounds.centre(), {room.bounds.size().x / 2 - 13, 8});
  const Color pale = Mix(room.tint, Hex(0xFFF8E8), 0.55f);
  plan.Fill(rug.Outline(), Shade(room.tint, 0.88f));
  plan.Outline(rug.Grown(-1).Outline(), pale, 0.7f);
  plan.Outline(rug.Grown(-2.2f).Outline(), pale, 0.2f);
}

}  // namespace

void PaintFlooring(Canvas& plan, const Room& room) {
  plan.Within(room.bounds.Outline(), [&] {
    if (room.flooring == "chequer") {
      PaintChequer(plan, room);
    } else if (room.flooring == "flags") {
      PaintBlocks(plan, room, {6, 4}, 0.5f, 0.018f);
    } else {
      PaintBlocks(plan, room, {13, 1.5f}, 0.37f, 0.03f);
    }
    plan.Outline(room.bounds.Outline(), Shade(room.tint, 0.97f), 6);
    plan.Outline(room.bounds.Grown(-3).Outline(), Shade(room.tint, 0.82f), 0.3f);
    if (room.flooring == "boards" && room.furniture != "counter") PaintRug(plan, room);
    if (room.furniture == "hall") PaintCompassRose(plan, room.bounds.centre());
  });
}

}  // namespace sample
