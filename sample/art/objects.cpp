// Things photographed in a studio. Their colours are the backdrop's, the body's, then those of
// the decoration.

#include "art/motifs.h"
#include "paint/brushwork.h"

namespace sample {
namespace {

// Where pots meet the ground. The backdrop's shadows are placed from it too, so both move
// together.
const Vec2 kStand{0, 87};

// Goes first, as the wash covers the canvas. `object_width` only sizes the two shadows: the dish's
// 30 gives them widths of 33 and 18, the first broad and faint, the second dark and close to the
// foot.
void PaintBackdrop(Canvas& canvas, Color paper, float object_width) {
  canvas.Wash(Ink::Linear({0, 0}, {0, 100},
                          {Shade(paper, 0.66f), Shade(paper, 0.82f), Shade(paper, 0.95f),
                           Shade(paper, 1.2f), Shade(paper, 1.15f)}));
  canvas.Glow({-6, 52}, {52, 52}, Alpha(kWhite, 0.1f));
  canvas.Glow(kStand + Vec2(9, -0.5f), {object_width * 1.1f, 5}, Alpha(kUmber, 0.35f));
  canvas.Glow(kStand + Vec2(1, 0.6f), {object_width * 0.6f, 2.4f}, Alpha(kUmber, 0.8f));
}

// A line round a pot, sagging as it does when seen from a little above.
Path Hoop(float y) { return Curve({{-30, y - 2.5f}, {0, y + 2}, {30, y - 2.5f}}); }

// The shoots go first so that the flower hides where they join. They reach 1.7 times `size` from
// `at`, and their leaves can go further, which matters when spacing sprigs.
void PaintSprig(Canvas& canvas, Dice& dice, Vec2 at, float size, Color leaves, Color flower) {
  for (int shoot = 0; shoot < 4; ++shoot) {
    const float angle = shoot * kPi / 2 + dice.Spread(0.5f);
    const Vec2 bend = at + Heading(angle) * size * 1.5f;
    const Vec2 tip = at + Heading(angle + 0.8f) * size * 1.7f;
    canvas.Stroke(Curve({at, bend, tip}), leaves, size * 0.07f);
    for (const float splay : {0.2f, 1.4f, 2.6f}) {
      canvas.Fill(Leaf(tip, tip + Heading(angle + splay) * size * 0.55f, 0.45f),
                  Alpha(leaves, 0.85f));
    }
  }
  PaintRosette(canvas, at, size, 12, Alpha(flower, 0.7f), flower);
  PaintRosette(canvas, at, size * 0.6f, 8, flower, kCream);
}

// Works in canvas coordinates and paints past the sides of the pot. PaintVessel calls it inside
// Within to keep the pattern on the body.
void PaintBlossom(Canvas& canvas, Dice& dice, Color ink) {
  for (int row = 0; row < 3; ++row) {
    for (int column = -2; column <= 2; ++column) {
      // The middle row moves 7.5, half a column, to the right, so its sprigs sit between those of
      // the other rows. The first column is at -33 in row 0 and at -25.5 in row 1.
      PaintSprig(canvas, dice, {column * 15 + row % 2 * 7.5f - 3, 42 + row * 13}, 4.2f, ink, ink);
    }
  }
  for (const float y : {15.5f, 26.0f, 32.0f, 77.0f, 85.0f}) canvas.Stroke(Hoop(y), ink, 0.8f);
  // Three borders of leaves, fitted roughly between the hoops at 77 and 85, 26 and 32, and 15.5
  // and 26. Change the heights of both together.
  for (float x = -21; x <= 21; x += 3) {
    canvas.Fill(Leaf({x, 85.5f}, {x * 1.1f, 78.5f}, 0.36f), ink);
    canvas.Fill(Leaf({x, 27}, {x * 1.15f, 32.5f}, 0.42f), ink);
    canvas.Fill(Leaf({x, 26}, {x, 17.5f}, 0.22f), Alpha(ink, 0.7f));
  }
}

void PaintCrackle(Canvas& canvas, Dice& dice, const Rect& body, Color ink) {
  for (int i = 0; i < 900; ++i) {
    // Taken from the whole box round the pot, so some cracks start outside it and rely on the
    // caller's Within.
    const Vec2 at = dice.In(body);
    const Vec2 bend = at + dice.InDisc(3);
    canvas.Stroke({at, bend, bend + dice.InDisc(3)}, Alpha(ink, 0.5f), 0.1f);
  }
}

void PaintRunGlaze(Canvas& canvas, Dice& dice, const Rect& body, Color ink) {
  for (int i = 0; i < 150; ++i) {
    // Centred on the top edge of the box, so only the lower half of a tall glow can reach the pot,
    // like glaze that ran from the lip.
    canvas.Glow(body.At({dice.Between(0, 1), 0}), {dice.Between(0.5f, 2), dice.Between(5, 30)},
                Alpha(ink, 0.2f));
  }
}

void PaintStone(Canvas& canvas, Dice& dice, const Path& shape, Color color, float gloss) {
  canvas.Fill(shape, color);
  canvas.Within(shape, [&] {
    for (int i = 0; i < 200; ++i) {
      const Vec2 at = dice.In(BoundsOf(shape));
      // Light and dark take turns, 100 of each, so the stone as a whole keeps close to `color`.
      canvas.Glow(at, Vec2(dice.Between(0.3f, 5)), Alpha(i % 2 ? kWhite : kUmber, 0.05f));
    }
  });
  // Comes after the mottling, so that the shading darkens the mottles too.
  Model(canvas, shape, gloss);
}

void PaintPierced(Canvas& canvas, Dice& dice, Color stone, Color backdrop) {
  const Vec2 eye{2 + dice.Spread(2), 40 + dice.Spread(4)};
  Path body{{-12, 80}, {-27, 60}, {-19, 28}, {0, 9}, {19, 20}, {24, 52}, {14, 80}};
  // Only x varies, so the stone keeps its height and its base stays level.
  for (Vec2& point : body) point.x += dice.Spread(4);
  PaintStone(canvas, dice, Loop(body), stone, 0.15f);
  canvas.Glow(eye, {15, 19}, Alpha(kUmber, 0.14f));
  // The hole is painted, not cut: a shaded ellipse for its inner wall, then a smaller one in the
  // backdrop's colour, moved up and right so that more of the wall shows at the lower left.
  canvas.Fill(Ellipse(eye, {9.5f, 13}, 0.25f),
              Ink::Linear(eye - Vec2(8, 9), eye + Vec2(8, 10),
                          {Shade(stone, 0.35f), Shade(stone, 0.7f), Shade(stone, 1.08f)}));
  canvas.Fill(Ellipse(eye + Vec2(0.8f, -0.8f), {5.2f, 8}, 0.25f), backdrop);
}

void PaintWing(Canvas& canvas, Dice& dice, Color metal) {
  // Moves the tip of one blade down and that of the other sideways. Each tip is written twice to
  // stay sharp, so both copies need the same shift.
  const float sweep = dice.Between(0, 7);
  for (const Path& blade : {Path{{0, 80},
                                 {3, 62},
                                 {19, 50},
                                 {25, 27 + sweep},
                                 {25, 27 + sweep},
                                 {11, 46},
                                 {-3, 56},
                                 {-2, 80}},
                            Path{{-3, 81},
                                 {-1, 68},
                                 {-15, 50},
                                 {-11, 24},
                                 {6 + sweep, 6},
                                 {6 + sweep, 6},
                                 {2, 28},
                                 {7, 52},
                                 {2, 68},
                                 {4, 81}}}) {
    const Path shape = Loop(blade);
    PaintStone(canvas, dice, shape, metal, 0.5f);
    canvas.Within(shape, [&] {
      canvas.Soften(0.8f, 0.6f, [&](Canvas& sheet) {
        // Moved right by 3.5, the pale line lies inside the blade along its left edge and falls
        // outside it on the right.
        sheet.Outline(Placed(shape, {3.5f, 0.5f}, Vec2(1)), Mix(metal, kCream, 0.75f), 1.2f);
      });
    });
  }
}

void PaintCairn(Canvas& canvas, Dice& dice, Color stone) {
  float foot = 79.5f;
  // Builds upwards from the widest stone. The half-widths are 24, 20.2, 16.4, 12.6 and 8.8; the
  // next, 5, ends the loop.
  for (float half = 24; half > 7; half -= 3.8f) {
    const Vec2 radii{half, 3.4f + half * 0.22f};
    // Using 0.86 of the half-height, here and for the next foot, lets the stones overlap instead
    // of touching at a point. The first is 8.68 half-high, so its centre is at 72.04 and the next
    // foot at 64.57.
    const Vec2 centre{dice.Spread(2.5f), foot - radii.y * 0.86f};
    Path pebble;
    for (int i = 0; i < 8; ++i)
      pebble.push_back(centre + Heading(i * kPi / 4 + 0.4f) * radii * dice.Between(0.98f, 1.14f));
    // Falls on the stone below, which is already there, so it must come before the stone that
    // casts it.
    canvas.Glow({centre.x + 1, foot + 0.8f}, {half * 0.8f, 2.6f}, Alpha(kUmber, 0.6f));
    PaintStone(canvas, dice, Loop(pebble),
               Mix(Shade(stone, dice.Between(0.8f, 1.5f)), Hex(0xB89A7C), dice.Between(0, 0.5f)),
               0);
    foot = centre.y - radii.y * 0.86f;
  }
}

}  // namespace

void PaintVessel(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  // A jar wins over a bottle, and a recipe with neither gets a baluster.
  const std::string form = recipe.Has("jar") ? "jar" : recipe.Has("bottle") ? "bottle" : "baluster";
  const Path outline = PotOutline(form, kStand, form == "jar" ? 66 : 75);
  const Rect body = BoundsOf(outline);
  // Read even for a pot without decoration, so a recipe needs three colours here.
  const Color ink = recipe.colors.at(2);
  PaintBackdrop(canvas, recipe.colors.at(0), body.size().x * 0.65f);
  canvas.Fill(outline, recipe.colors.at(1));
  canvas.Within(outline, [&] {
    if (recipe.Has("blossom")) PaintBlossom(canvas, dice, ink);
    if (recipe.Has("crackle")) PaintCrackle(canvas, dice, body, ink);
    if (recipe.Has("run")) PaintRunGlaze(canvas, dice, body, ink);
  });
  // Comes after the decoration, so that pattern and body are shaded as one.
  Model(canvas, outline, 0.85f);
  float lip = 0;
  // Exact comparison works because min.y was copied from one of these points. The last point at
  // that height gives the half-width of the mouth.
  for (const Vec2 point : outline) lip = point.y == body.min.y ? std::abs(point.x) : lip;
  const Path mouth = Ellipse({0, body.min.y}, {lip, lip * 0.13f});
  // Dark on the left, the reverse of the body, as light from the left reaches the opposite inner
  // wall.
  canvas.Fill(mouth,
              Ink::Linear({-lip, 0}, {lip, 0},
                          {Shade(recipe.colors.at(1), 0.3f), Shade(recipe.colors.at(1), 0.8f)}));
  canvas.Outline(mouth, Mix(recipe.colors.at(1), kCream, 0.4f), 0.6f);
  AddGrain(canvas, 0.015f);
}

void PaintDish(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Vec2 centre{0, 48};
  const Color blue = recipe.colors.at(2);
  const Color red = recipe.colors.at(3);
  PaintBackdrop(canvas, recipe.colors.at(0), 30);
  canvas.Fill(Circle(centre, 40), recipe.colors.at(1));
  canvas.Outline(Circle(centre, 33), blue, 11);
  for (int panel = 0; panel < 12; ++panel) {
    const Vec2 at = centre + Heading(panel * kPi / 6) * 33.0f;
    canvas.Fill(Circle(at, 4.8f), recipe.colors.at(1));
    PaintRosette(canvas, at, 4.2f, 14, panel % 2 ? red : blue, Hex(0xD9B45A));
    // Half a step on from the panel, which fills the gap before the next one 30 degrees away.
    PaintRosette(canvas, centre + Heading((panel + 0.5f) * kPi / 6) * 33.0f, 2.6f, 4, Hex(0xD9B45A),
                 red);
  }
  for (int sprig = 0; sprig < 6; ++sprig) {
    PaintSprig(canvas, dice, centre + Heading(sprig * kPi / 3) * 16.0f, 4.2f, blue,
               sprig % 2 ? red : blue);
  }
  PaintSprig(canvas, dice, centre, 6.5f, blue, red);
  for (const float radius : {26.0f, 39.7f})
    canvas.Outline(Circle(centre, radius), Hex(0xC29A45), 0.6f);
  // Subtracting a single number moves both coordinates, so these gradients run diagonally. This
  // one darkens the upper left of the well and the next the lower right of the plate, so the well
  // looks sunken.
  canvas.Fill(Circle(centre, 27),
              Ink::Linear(centre - 20.0f, centre + 8.0f, {Alpha(kUmber, 0.24f), Alpha(kUmber, 0)}));
  canvas.Fill(Circle(centre, 40),
              Ink::Linear(centre - 10.0f, centre + 30.0f, {Alpha(kUmber, 0), Alpha(kUmber, 0.2f)}));
  canvas.Glow(centre + Vec2(-23, -24), {7, 6}, Alpha(kWhite, 0.45f));
  AddGrain(canvas, 0.015f);
}

void PaintSculpture(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  PaintBackdrop(canvas, recipe.colors.at(0), 36);
  // Taken while bare backdrop still shows here, near where PaintPierced puts its hole.
  const Color backdrop = canvas.ColorAt({2, 40});
  // The top of the plinth, then its front. The sculptures end near y 80, on this top face, so move
  // them together.
  canvas.Fill({{-16, 76}, {16, 76}, {19, 80.5f}, {-19, 80.5f}}, Hex(0x55514D));
  canvas.Fill(Oblong(-19, 80.5f, 19, 88),
              Ink::Linear({-19, 0}, {19, 0}, {Hex(0x3A3735), Hex(0x1F1D1C)}));
  canvas.Glow({2, 78.6f}, {14, 2}, Alpha(kUmber, 0.8f));
  if (recipe.Has("pierced")) PaintPierced(canvas, dice, recipe.colors.at(1), backdrop);
  if (recipe.Has("wing")) PaintWing(canvas, dice, recipe.colors.at(1));
  if (recipe.Has("cairn")) PaintCairn(canvas, dice, recipe.colors.at(1));
  AddGrain(canvas, 0.03f);
}

}  // namespace sample
