/*
 * Paints the house front and its setting in layers, from back to front, where y grows downwards
 * and heights above the door's sill are negative. PaintHouseFront lays down park, skyline, bays,
 * portico and yews, and later layers hide the parts of earlier ones that run behind them. One Dice
 * passes through the park and the bays, so an extra draw in the park alters the random details of
 * the brickwork too. PaintBay can also be used by itself.
 */
#include "paint/architecture.h"

#include "paint/brushwork.h"

namespace sample {
namespace {

constexpr float kEaves = -3 * kStorey;
constexpr float kHalfFront = 58.5f;
const Color kShadow = Hex(0x2B2433);

void PaintCourses(Canvas& canvas, Dice& dice, const Rect& wall, Vec2 block, Color color,
                  float variety) {
  canvas.Within(wall.Outline(), [&] {
    // The wash serves as mortar: blocks are drawn smaller by a twentieth of their height on every
    // side, which leaves it showing in the joints.
    canvas.Wash(Mix(color, Hex(0xC9BBA4), 0.6f));
    for (int row = 0; row * block.y < wall.size().y; ++row) {
      // Odd rows start half a block to the left, so the joints are staggered; Within clips what
      // sticks out past the wall.
      for (float x = wall.min.x - row % 2 * block.x / 2; x < wall.max.x; x += block.x) {
        const Vec2 corner{x, wall.min.y + row * block.y};
        canvas.Fill(Rect{corner, corner + block}.Grown(-block.y * 0.05f).Outline(),
                    Shade(color, 1 + dice.Spread(variety)));
      }
    }
  });
}

// A band of stone with the shadow that it throws on the wall beneath.
void PaintLedge(Canvas& canvas, const Rect& ledge, float shadow) {
  const float foot = ledge.max.y;
  canvas.Fill(
      Oblong(ledge.min.x, foot, ledge.max.x, foot + shadow),
      Ink::Linear({0, foot}, {0, foot + shadow}, {Alpha(kShadow, 0.4f), Alpha(kShadow, 0)}));
  canvas.Fill(ledge.Outline(), kStone);
}

void PaintWindow(Canvas& canvas, const Rect& glass, int rows) {
  canvas.Fill(glass.Grown(0.9f).Outline(), kStone);
  canvas.Fill(glass.Outline(),
              Ink::Linear(glass.min, glass.max, {Hex(0x2F4252), Hex(0x587488), Hex(0x8FA9B6)}));
  // Draws rows - 1 bars. A thicker middle bar exists for even counts only: with 4 rows it is bar
  // 2, with 3 there is none.
  for (int row = 1; row < rows; ++row) {
    const float y = glass.At({0, 1.0f * row / rows}).y;
    canvas.Stroke({{glass.min.x, y}, {glass.max.x, y}}, kStone, 2 * row == rows ? 0.4f : 0.22f);
  }
  for (const float across : {1 / 3.0f, 2 / 3.0f}) {
    canvas.Stroke({glass.At({across, 0}), glass.At({across, 1})}, kStone, 0.22f);
  }
  PaintLedge(canvas, {glass.min - Vec2(1.5f, 2), {glass.max.x + 1.5f, glass.min.y - 1.1f}}, 1.6f);
  PaintLedge(canvas, {{glass.min.x - 1.3f, glass.max.y + 0.3f}, glass.max + 1.3f}, 1.2f);
}

// Lit from the left, so that a flat shape reads as round.
Ink Rounded(float left, float right, Color color) {
  return Ink::Linear({left, 0}, {right, 0},
                     {color, Shade(color, 1.08f), Shade(color, 0.92f), Shade(color, 0.68f)});
}

void PaintSkyline(Canvas& canvas) {
  canvas.Fill(Oblong(-12, -104, 12, -80), Rounded(-12, 12, kStone));
  for (const float x : {-8.5f, -3.0f, 3.0f, 8.5f}) {
    // Strokes get thinner away from the middle, about 2.6 at 3 and 1.8 at 8.5, as they would look
    // on a curved wall.
    canvas.Stroke({{x, -98}, {x, -90}}, Hex(0x4A6070), 3 - std::abs(x) / 7);
  }
  canvas.Fill(Curve({{-12.5f, -104}, {-12, -115}, {0, -122}, {12, -115}, {12.5f, -104}}),
              Rounded(-12, 12, kCopper));
  PaintLedge(canvas, {{-13.5f, -105}, {13.5f, -103}}, 1.5f);
  canvas.Fill(Oblong(-2.2f, -126, 2.2f, -119.5f), Rounded(-2.2f, 2.2f, kStone));
  canvas.Fill(Curve({{-3, -126}, {0, -130.5f}, {3, -126}}), kCopper);
  canvas.Stroke({{0, -129}, {0, -135}}, kGilt, 0.5f);
  canvas.Fill(Circle({0, -131.5f}, 1), kGilt);
  for (const float x : {-38.0f, 38.0f}) {
    canvas.Fill(Oblong(x - 3.5f, -93, x + 3.5f, -78), Rounded(x - 4, x + 5, kBrick));
    for (const float pot : {-2.0f, 0.0f, 2.0f}) {
      canvas.Stroke({{x + pot, -94}, {x + pot, -96}}, Hex(0xD19A72), 1.2f);
    }
    PaintLedge(canvas, {{x - 4.2f, -94}, {x + 4.2f, -92.6f}}, 1);
  }
  // The roof comes after the dome and chimneys because it covers their feet: it rises to -85,
  // while they reach down to -80 and -78. The gabled windows below sit on its slope and so follow
  // it.
  canvas.Fill({{-61, kEaves}, {-42, -85}, {42, -85}, {61, kEaves}},
              Ink::Linear({-40, -90}, {40, -60}, {Shade(kSlate, 1.1f), Shade(kSlate, 0.75f)}));
  for (const float x : {-38.0f, 38.0f}) {
    canvas.Fill({{x - 3.5f, -71}, {x - 3.5f, -78}, {x, -81}, {x + 3.5f, -78}, {x + 3.5f, -71}},
                kStone);
    canvas.Fill(Oblong(x - 2, -77.5f, x + 2, -72), Hex(0x4A6070));
  }
}

void PaintPortico(Canvas& canvas) {
  canvas.Fill(Oblong(-25, kEaves, 28, 0),
              Ink::Linear({0, kEaves}, {0, 0}, {Alpha(kShadow, 0.55f), Alpha(kShadow, 0.2f)}));
  canvas.Fill(Oblong(-5.5f, -20, 5.5f, 0), Shade(kStone, 0.85f));
  canvas.Stroke({{0, -14.5f}, {0, -4}}, Hex(0x1F5F5B), 8);
  for (const float x : {-22.0f, -9.0f, 9.0f, 22.0f}) {
    canvas.Fill({{x - 2, -62}, {x + 2, -62}, {x + 2.5f, -4}, {x - 2.5f, -4}},
                Rounded(x - 2.5f, x + 2.5f, kStone));
    PaintLedge(canvas, {{x - 3, -62.5f}, {x + 3, -60}}, 1);
    PaintLedge(canvas, {{x - 3.1f, -5.5f}, {x + 3.1f, -3.5f}}, 0.5f);
  }
  PaintLedge(canvas, {{-25.5f, kEaves}, {25.5f, -62.5f}}, 2);
  const Path pediment{{-27, kEaves}, {0, -83}, {27, kEaves}};
  canvas.Fill(pediment, Shade(kStone, 0.86f));
  canvas.Outline(pediment, kStone, 1.8f);
  canvas.Fill(Circle({0, -74.5f}, 3), Hex(0x1F5F5B));
  canvas.Outline(Circle({0, -74.5f}, 3), kGilt, 0.6f);
  // Goes from the lowest step up, since a step's shadow falls on the one beneath: step 0 ends at
  // -2.2, just where step 1 begins. In the other order the lower step would paint over that
  // shadow.
  for (int step = 4; step >= 0; --step) {
    const float half = 26 + step * 1.2f;
    PaintLedge(canvas, {{-half, step * 1.3f - 3.5f}, {half, step * 1.3f - 2.2f}}, 0.8f);
  }
}

void PaintPark(Canvas& canvas, Dice& dice) {
  const Rect frame = canvas.frame();
  canvas.Wash(Ink::Linear({0, frame.min.y}, {0, 0},
                          {Hex(0x5C9AAE), Hex(0x9CC5CB), Hex(0xEBE3C8), Hex(0xF8D9A6)}));
  PaintClouds(canvas, dice, {frame.min + Vec2(0, 18), {frame.max.x, -60}}, 9, Hex(0xFFF8EA),
              Hex(0xC9CBD0));
  canvas.Fill(Ridge(dice, frame, -42, 16), Hex(0xA3B7B0));
  canvas.Fill(Ridge(dice, frame, -22, 9), Hex(0x7F9F8A));
  canvas.Fill(Oblong(frame.min.x, -3, frame.max.x, frame.max.y),
              Ink::Linear({0, 0}, {0, frame.max.y}, {Hex(0xA9BC74), Hex(0x6B9560), Hex(0x2F5F4E)}));
  // Repaint picks up what is on the canvas so far, so the sky, hills and grass get its strokes,
  // while the trees and gravel painted later don't.
  Repaint(canvas, dice, 7, 16000);
  // Starts beyond the frame's edge and works inwards, mirrored on both sides, keeping trunks more
  // than 66 from the middle. Crowns that spread as far as the house are hidden by the bays painted
  // later.
  for (float x = frame.max.x + 8; x > 66; x -= 15) {
    for (const float side : {-1.0f, 1.0f}) {
      PaintTree(canvas, dice, {side * x, dice.Spread(2)}, dice.Between(58, 92), Hex(0x2D5545),
                Hex(0xA8BF6E));
    }
  }
  const Ink gravel = Ink::Linear({0, 0}, {0, frame.max.y}, {Hex(0xEDDFC0), Hex(0xBFB08F)});
  canvas.Fill(Ellipse({0, 8}, {72, 13}), gravel);
  canvas.Fill({{-9, 15}, {9, 15}, {40, frame.max.y}, {-40, frame.max.y}}, gravel);
  canvas.Glow({8, 1}, {78, 5}, Alpha(kShadow, 0.4f));
}

void PaintYews(Canvas& canvas) {
  // x and y place the foot, z is the height. The list runs from far to near, so that the lower,
  // larger trees overlap the others.
  for (const Vec3 yew : {Vec3(36, 5, 15), Vec3(52, 5, 15), Vec3(25, 32, 20), Vec3(40, 70, 30)}) {
    for (const float side : {-1.0f, 1.0f}) {
      const Vec2 foot{side * yew.x, yew.y};
      const float half = yew.z * 0.3f;
      canvas.Glow(foot + Vec2(half, 0), {half * 2.4f, half * 0.45f}, Alpha(kShadow, 0.35f));
      canvas.Fill(Placed(Loop({{0, -1.05f},
                               {0.04f, -1},
                               {0.32f, -0.1f},
                               {0.28f, 0.02f},
                               {-0.28f, 0.02f},
                               {-0.32f, -0.1f},
                               {-0.04f, -1}}),
                         foot, Vec2(yew.z)),
                  Rounded(foot.x - half, foot.x + half, Hex(0x44744F)));
    }
  }
}

}  // namespace

void PaintBay(Canvas& canvas, Dice& dice, Vec2 foot, float width) {
  // Heights count up from the foot: with the foot at 0, band(23, 69) covers y from -69 to -23.
  const auto band = [&](float low, float high) {
    return Rect{foot - Vec2(0, high), foot + Vec2(width, -low)};
  };
  // Block widths are whole fractions of the bay, so the joints line up when bays of one width
  // stand side by side.
  PaintCourses(canvas, dice, band(kStorey, 3 * kStorey), {width / 7, 1}, kBrick, 0.07f);
  PaintCourses(canvas, dice, band(0, kStorey), {width / 2, kStorey / 8}, Hex(0xE6D9BF), 0.025f);
  PaintLedge(canvas, band(kStorey - 1, kStorey + 1), 2);
  PaintLedge(canvas, band(2 * kStorey, 2 * kStorey + 1), 1.5f);
  PaintLedge(canvas, band(3 * kStorey - 3, 3 * kStorey), 6);
  const float x = foot.x + width / 2;
  // With its ledges a window takes 9 across whatever `width` is, so a narrower bay would spill
  // into its neighbours.
  PaintWindow(canvas, Rect::Around({x, foot.y - 11.5f}, {3, 5.5f}), 4);
  PaintWindow(canvas, Rect::Around({x, foot.y - 34}, {3, 6.5f}), 4);
  PaintWindow(canvas, Rect::Around({x, foot.y - 55.5f}, {3, 4}), 3);
  canvas.Fill(band(0, 5).Outline(),
              Ink::Linear(foot, foot - Vec2(0, 5), {Alpha(kShadow, 0.3f), Alpha(kShadow, 0)}));
}

void PaintHouseFront(Canvas& canvas) {
  constexpr int kBays = 7;
  constexpr float kBay = 2 * kHalfFront / kBays;
  Dice dice("house front");
  PaintPark(canvas, dice);
  PaintSkyline(canvas);
  for (int bay = 0; bay < kBays; ++bay) PaintBay(canvas, dice, {bay * kBay - kHalfFront, 0}, kBay);
  PaintLedge(canvas, {{-kHalfFront - 2, kEaves - 1}, {kHalfFront + 2, kEaves + 0.8f}}, 1.2f);
  PaintPortico(canvas);
  PaintYews(canvas);
  // Grain and varnish work on the finished picture, so anything painted after them would lack the
  // grain and the darkened corners.
  AddGrain(canvas, 0.025f);
  Varnish(canvas, 0.15f);
}

}  // namespace sample
