// Landscapes take the colours of the zenith, the horizon, far hills, near ground and, if given,
// foliage and wild flowers. Seascapes take those of the zenith, the horizon and the water.

#include "art/motifs.h"
#include "paint/brushwork.h"

namespace sample {
namespace {

// The waterline, and also the measure of distance: y grows downwards, and things below this line
// get larger with y - kHorizon as they come nearer.
constexpr float kHorizon = 62;

// The sky and the water both ask here, so the glitter lies under the disc. With both lights in a
// recipe, the moon's place is used. `shape` only moves the light sideways: 1 puts the moon at (16,
// 24) and the sun at (9, 41).
Vec2 LightSource(const Recipe& recipe) {
  return recipe.Has("moon") ? Vec2(16 * recipe.shape, 24) : Vec2(9 * recipe.shape, 41);
}

void Scatter(Canvas& canvas, Dice& dice, const Rect& area, int count, float size, Color color) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at = dice.In(area);
    const float strength = dice.Between(0.3f, 1);
    // A stroke that ends where it starts leaves a dot. `strength` scales both opacity and width,
    // so the faint dots are also the small ones.
    canvas.Stroke({at, at}, Alpha(color, color.a * strength), size * strength);
  }
}

void PaintSky(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect frame = canvas.frame();
  const Color zenith = recipe.colors.at(0);
  const Color horizon = recipe.colors.at(1);
  canvas.Wash(
      Ink::Linear({0, 0}, {0, kHorizon - 8}, {zenith, Mix(zenith, horizon, 0.4f), horizon}));
  if (recipe.Has("clouds")) {
    const bool storm = recipe.Has("storm");
    // Clouds come before the light, so that its glow falls over them. A storm passes 24 instead of
    // 10 and uses the horizon's colour unbrightened.
    PaintClouds(canvas, dice, {frame.min + Vec2(0, 12), {frame.max.x, kHorizon - 10}},
                storm ? 24 : 10, storm ? horizon : Shade(horizon, 1.12f),
                Shade(Mix(zenith, horizon, 0.35f), 0.92f));
  }
  if (!recipe.Has("sun") && !recipe.Has("moon")) return;
  // The sun gets a stronger wide glow than the moon, 0.5 against 0.16. The tight glow and the disc
  // are the same for both.
  canvas.Glow(LightSource(recipe), {40, 30}, Alpha(kCream, recipe.Has("sun") ? 0.5f : 0.16f));
  canvas.Glow(LightSource(recipe), {9, 9}, Alpha(kCream, 0.55f));
  canvas.Fill(Circle(LightSource(recipe), 3), kCream);
}

// Water below the horizon, mirroring in broken strokes whatever has been painted above it.
void PaintWater(Canvas& canvas, Dice& dice, const Recipe& recipe, Color deep, float murk) {
  const Rect water{{canvas.frame().min.x, kHorizon}, canvas.frame().max};
  canvas.Fill(water.Outline(), Mix(recipe.colors.at(1), deep, 0.6f));
  canvas.Within(water.Outline(), [&] {
    for (int i = 0; i < 9000; ++i) {
      const Vec2 at = dice.In(water);
      const float depth = (at.y - kHorizon) / water.size().y;
      // Only reads above the horizon, so strokes already laid on the water are not mirrored again.
      // For y 72 the sample lies between 48.4 and 51.4, and that random stretch breaks up the
      // image.
      const Color above =
          canvas.ColorAt({at.x, kHorizon - 0.6f - (at.y - kHorizon) * dice.Between(1, 1.3f)});
      const Vec2 reach{dice.Between(0.5f, 2 + 3 * depth), 0};
      // Nearer strokes can be longer, are thicker and take more of `deep`, so the reflection is
      // clearest far away.
      canvas.Stroke({at - reach, at + reach},
                    Alpha(Mix(above, deep, murk + 0.45f * depth + dice.Spread(0.12f)), 0.7f),
                    0.3f + 0.6f * depth);
    }
  });
  if (!recipe.Has("sun") && !recipe.Has("moon")) return;
  for (int i = 0; i < 260; ++i) {
    const float y = dice.Between(kHorizon + 0.5f, 100);
    // Multiplying two random numbers gathers the glitter near the middle of its path. The path
    // widens towards the viewer: the limit passed to Between is about 3 at the horizon and 16.3 at
    // y 100.
    const float x =
        LightSource(recipe).x + dice.Spread(1) * dice.Between(0, 3 + (y - kHorizon) * 0.35f);
    canvas.Stroke({{x - 1, y}, {x + dice.Between(0, 2), y}}, Alpha(kCream, 0.5f), 0.35f);
  }
}

void PaintFir(Canvas& canvas, Dice& dice, Vec2 foot, float height, Color dark, Color light) {
  canvas.Stroke({foot, foot - Vec2(0, height)}, dark, height * 0.014f);
  for (int i = 0; i < 260; ++i) {
    // Measured from the top, so the lowest 14% of the trunk stays bare.
    const float down = dice.Between(0.02f, 0.86f);
    const Vec2 root = foot - Vec2(0, height * (1 - down));
    // The last factor grows from 0.06 at the top to 0.9 at the bottom, which makes the cone. The
    // fixed 0.1 points downwards, so the boughs droop.
    const Vec2 reach = Vec2(dice.Spread(0.23f), 0.1f) * height * (down + 0.04f);
    // Light falls only on boughs to the right of the trunk, and only among the last 59, which lie
    // on top of the others.
    canvas.Fill(Leaf(root, root + reach, 0.22f),
                i > 200 && reach.x > 0 ? Mix(dark, light, 0.55f) : dark);
  }
}

void PaintTemple(Canvas& canvas, Vec2 foot) {
  const auto fill = [&](const Path& shape, Color color) {
    canvas.Fill(Placed(shape, foot, Vec2(1)), color);
  };
  // Built from back to front about the foot: the dark interior, the dome, four columns, then the
  // beam that covers the column tops and the dome's lower edge, and finally the step.
  fill(Oblong(-6, -12, 6, 0), Hex(0x4F5F4C));
  fill(Curve({{-6.4f, -13}, {-5.5f, -18}, {0, -19.5f}, {5.5f, -18}, {6.4f, -13}}), Hex(0x74A898));
  for (const float x : {-6.0f, -2.4f, 2.4f, 6.0f})
    fill(Oblong(x - 0.65f, -12, x + 0.65f, 0), kCream);
  fill(Oblong(-7.4f, -13.4f, 7.4f, -11.4f), kCream);
  fill(Oblong(-8.6f, -1.3f, 8.6f, 0.4f), Shade(kCream, 0.9f));
}

void PaintMeadow(Canvas& canvas, Dice& dice, const Rect& field, Color ground, Color flowers,
                 int blooms) {
  // Grass takes the first 2600 turns and flowers the rest, so no blade covers a bloom. With
  // `blooms` at 0 only grass is painted.
  for (int i = 0; i < 2600 + blooms; ++i) {
    const Vec2 at = dice.In(field);
    // About 0.25 at the horizon and 1.5 at y 100. The field has to lie below the horizon, as the
    // size would turn negative some way above it.
    const float size = 0.25f + (at.y - kHorizon) / 30;
    if (i >= 2600) {
      // The slow wave across the field refuses more flowers in some places than in others, so they
      // gather in drifts. `blooms` is therefore the number of tries, not of flowers.
      if (std::sin(at.x * 0.11f + at.y * 0.4f) < dice.Spread(1)) continue;
      canvas.Stroke({at, at + dice.InDisc(size * 0.5f)}, Shade(flowers, dice.Between(0.85f, 1.15f)),
                    size);
    } else {
      canvas.Stroke({at, at + Vec2(dice.Spread(0.8f), -1.6f) * size},
                    Alpha(Shade(ground, dice.Between(0.65f, 1.35f)), 0.55f), size * 0.35f);
    }
  }
}

void PaintWoodland(Canvas& canvas, Dice& dice, const Recipe& recipe, Color dark, Color foliage) {
  const Rect frame = canvas.frame();
  // Chance is asked first, so a number is drawn whether or not there is a sun or moon, and the
  // rolls that follow do not shift. With -1 the tallest tree stands on the left and the two short
  // ones on the right, which leaves the right of the sky open for a light with a positive `shape`.
  const float side = dice.Chance(0.6f) || recipe.Has("sun") || recipe.Has("moon") ? -1 : 1;
  // Across the picture, the foot's height, and the tree's.
  for (const Vec3 tree :
       {Vec3(-0.72f, 86, 27), Vec3(-0.9f, 90, 38), Vec3(0.48f, 88, 44), Vec3(0.8f, 95, 80)}) {
    const Vec2 foot{side * tree.x * frame.max.x, tree.y};
    if (recipe.Has("firs") || recipe.Has("trees")) {
      // The shadow on the ground goes under the tree, so it is painted first.
      canvas.Glow(foot, {tree.z * 0.35f, tree.z * 0.05f}, Alpha(dark, 0.5f));
    }
    if (recipe.Has("firs")) PaintFir(canvas, dice, foot, tree.z * 0.9f, dark, recipe.colors.at(3));
    if (recipe.Has("trees"))
      PaintTree(canvas, dice, foot, tree.z, Mix(dark, foliage, 0.18f), foliage);
  }
}

void PaintWaves(Canvas& canvas, Dice& dice, Color sea, float swell, float from, float to) {
  const Rect frame = canvas.frame();
  // Rows spread out towards the viewer, 0.8 apart at the horizon and 2.5 at y 72. They must run
  // from far to near, because a row is filled down to the bottom of the frame and covers what is
  // there.
  for (float y = from; y < to; y += 0.8f + (y - kHorizon) * 0.17f) {
    const float height = swell * (0.25f + (y - kHorizon) * 0.085f);
    const float phase = dice.Spread(kPi);
    Path crest;
    for (float x = frame.min.x; x < frame.max.x + 1; x += 0.5f) {
      // `height` contains `swell`, so the swell cancels out here. A storm makes the waves higher
      // without making them longer.
      const float turn = x * swell / (height * 4.5f) + phase;
      // abs() folds the sine, and since y points down the folds become sharp crests between round
      // troughs. The slower second sine keeps the row from repeating evenly.
      crest.push_back(
          {x, y + height * (std::abs(std::sin(turn)) + 0.6f * std::sin(turn * 0.73f + phase))});
    }
    Path body = crest;
    body.insert(body.end(), {frame.max, {frame.min.x, frame.max.y}});
    canvas.Fill(body, Ink::Linear({0, y - height}, {0, y + height * 3},
                                  {Alpha(Shade(sea, 1.7f), 0.8f), Alpha(sea, 0.8f),
                                   Alpha(Shade(sea, 0.7f), 0.7f)}));
    for (const Vec2 point : crest) {
      // Foam belongs near the crests, so points more than 0.35 of the height below the row's line
      // are skipped.
      if (point.y > y + height * 0.35f) continue;
      // The count is cut down to a whole number. At y 72 with a swell of 1 the height is 1.1, so
      // 4.2 becomes 4 flecks for a point of the crest.
      Scatter(canvas, dice,
              Rect::Around(point + dice.InDisc(height * 0.6f), Vec2(0.9f, 0.25f) * height),
              2 + height * 2, 0.45f + height * 0.1f, Hex(0xE4EEE6, 0.36f));
    }
  }
}

void PaintShip(Canvas& canvas, Vec2 at, float size, Color sail) {
  const auto placed = [&](const Path& shape) {
    Path heeled;
    // Leans the ship about its waterline: the higher a point, the further right it goes, 1.6 for
    // one 40 up. This happens before Placed scales and moves the shape, so the lean looks the same
    // at any size.
    for (const Vec2 point : shape) heeled.push_back(point + Vec2(-point.y, point.x) * 0.04f);
    return Placed(heeled, at, Vec2(size));
  };
  // The tallest mast comes last, so its sails lie over those of the other two.
  for (const Vec2 mast : {Vec2(-11, 31), Vec2(10, 35), Vec2(-0.5f, 40)}) {
    for (const float stay : {-19.0f, mast.x - 4, mast.x + 3, 26.0f}) {
      canvas.Stroke(placed({{mast.x, -mast.y}, {stay, stay > 20 ? -7 : -3}}), Alpha(kUmber, 0.5f),
                    0.12f);
    }
    canvas.Stroke(placed({{mast.x, 0}, {mast.x, -mast.y - 3}}), kUmber, 0.45f);
    float foot = -5.5f;
    for (const float share : {0.29f, 0.24f, 0.17f, 0.12f}) {
      // A sail takes its share of the mast's height, less a gap of 0.7. On the mast of 40 the
      // first runs from -5.5 to -16.4 and the next starts at -17.1. The shares add up to 0.82,
      // which keeps the top sail below the masthead.
      const float head = foot - mast.y * share + 0.7f;
      const float half = 1 + share * 17;
      // The right edge bulges to 1.3 of the half-width and the left draws in to 0.6, as if filled
      // by wind from the left. Doubled corners stay sharp. The sail is moved to its mast before it
      // is leaned, so that it leans with the mast.
      const Path cloth = placed(Placed(Curve({{-half * 0.8f, head},
                                              {half * 0.8f, head},
                                              {half * 0.8f, head},
                                              {half * 1.3f, (head + foot) / 2},
                                              {half, foot},
                                              {half, foot},
                                              {0, foot - 1.6f},
                                              {-half, foot},
                                              {-half, foot},
                                              {-half * 0.6f, (head + foot) / 2},
                                              {-half * 0.8f, head}}),
                                       {mast.x, 0}, Vec2(1)));
      const Rect bounds = BoundsOf(cloth);
      canvas.Fill(cloth, Ink::Linear(bounds.At({0, 0.8f}), bounds.At({1, 0.3f}),
                                     {Shade(sail, 0.62f), sail}));
      foot = head - 0.7f;
    }
  }
  canvas.Fill(placed({{12.5f, -30}, {26, -7.5f}, {17.5f, -8}}), Shade(sail, 0.92f));
  canvas.Fill(placed({{-0.5f, -43}, {5, -42}, {-0.5f, -41}}), Hex(0xA83A2C));
  // The hull goes over the feet of the masts.
  canvas.Fill(placed({{-20, -5},
                      {-8, -3.4f},
                      {10, -3.6f},
                      {19, -5},
                      {27, -7.4f},
                      {19, -3.8f},
                      {15, 1},
                      {-17.5f, 1}}),
              Hex(0x1F1A18));
  canvas.Stroke(placed({{-18.5f, -2.8f}, {-8, -1.7f}, {10, -1.9f}, {17, -2.8f}}), Shade(sail, 0.8f),
                0.5f);
}

void PaintBoat(Canvas& canvas, Vec2 at, float size, Color sail) {
  // The reflection comes first: a negative scale turns the boat upside down about its waterline,
  // squashed to 0.7 and at a quarter of the opacity. The second turn paints the boat itself.
  for (const float flip : {-0.7f, 1.0f}) {
    const float opacity = flip < 0 ? 0.25f : 1;
    const Vec2 scale{size, size * flip};
    canvas.Fill(Placed({{-0.5f, -2.6f}, {-0.5f, -15}, {-5, -19}, {-8.5f, -3}}, at, scale),
                Alpha(sail, opacity));
    canvas.Fill(Placed({{0.4f, -16}, {7.5f, -2.6f}, {0.6f, -3}}, at, scale),
                Alpha(Shade(sail, 1.25f), opacity));
    canvas.Fill(Placed({{-7.5f, -1.9f}, {7.5f, -2.3f}, {6, 0}, {-6.5f, 0}}, at, scale),
                Hex(0x2A2428, opacity));
  }
  canvas.Stroke({at, at - Vec2(0, 19 * size)}, kUmber, 0.25f * size);
}

void PaintLighthouse(Canvas& canvas, Dice& dice, Color tower) {
  // Measured from the left edge of the frame, so the rock stays against it at any width. It begins
  // 1 beyond the edge, which leaves no gap.
  const float edge = canvas.frame().min.x;
  const Vec2 foot{edge + 27, 55};
  canvas.Fill(
      Placed({{-2.8f, 1}, {-1.8f, -21}, {1.8f, -21}, {2.8f, 1}}, foot, Vec2(1)),
      Ink::Linear(foot - Vec2(3, 0), foot + Vec2(3, 0), {Shade(tower, 0.5f), Shade(tower, 1.15f)}));
  canvas.Fill(Placed({{-2.6f, -20.6f},
                      {-1.6f, -22},
                      {-1.9f, -25},
                      {0, -27},
                      {1.9f, -25},
                      {1.6f, -22},
                      {2.6f, -20.6f}},
                     foot, Vec2(1)),
              kUmber);
  canvas.Glow(foot - Vec2(0, 23.4f), {16, 5}, Hex(0xFFE2A0, 0.4f));
  canvas.Glow(foot - Vec2(0, 23.4f), {2.4f, 2.2f}, Hex(0xFFF0C0));
  const Path rock = Placed(
      {{-28, -3}, {-16, -4}, {-9, -1}, {5, 0}, {9, 4}, {13, 5}, {16, 11}, {24, 16}, {-28, 19}},
      foot, Vec2(1));
  // Painted after the tower, whose foot it covers.
  canvas.Fill(rock, Hex(0x26242A));
  canvas.Within(rock, [&] {
    for (int i = 0; i < 160; ++i) {
      const Vec2 at = dice.In(BoundsOf(rock));
      canvas.Fill(Leaf(at, at + Vec2(3, 3) + dice.InDisc(3), 0.4f),
                  Alpha(tower, dice.Between(0, 0.16f)));
    }
  });
}

}  // namespace

// Works from back to front. The lake mirrors the canvas as it stands, so whatever should be
// reflected comes before PaintWater. A recipe needs four colours here; foliage and flowers have
// fallbacks.
void PaintLandscape(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect frame = canvas.frame();
  const Color haze = recipe.colors.at(1);
  const Color ground = recipe.colors.at(3);
  const Color dark =
      recipe.Has("firs") ? Hex(0x131F27) : Mix(Shade(ground, 0.4f), Hex(0x15261F), 0.5f);
  const Color foliage = recipe.ColorOr(4, Shade(ground, 1.6f));
  PaintSky(canvas, dice, recipe);
  for (int range = 0; range < 4; ++range) {
    // From the first range to the last, the colour moves from haze towards the near ground. The
    // level goes down the picture from 47 to 60.2 while the last number given to Ridge shrinks
    // from 11 to 2.3.
    const Color hill = Mix(Mix(recipe.colors.at(2), haze, 0.3f),
                           Mix(ground, recipe.colors.at(2), 0.4f), range / 3.0f);
    const float level = 47 + 4.4f * range;
    canvas.Fill(Ridge(dice, frame, level, 11 - 2.9f * range),
                Ink::Linear({0, level - 6}, {0, level + 14}, {hill, Mix(hill, haze, 0.4f)}));
  }
  for (int i = 0; i < 26; ++i) {
    const Vec2 foot{dice.Spread(frame.max.x), kHorizon + 1};
    // A copse makes the last six of the 26 trees taller, 14 to 27 instead of 4 to 8.
    const float height = recipe.Has("copse") && i > 19 ? dice.Between(14, 27) : dice.Between(4, 8);
    const Color distant = Mix(dark, recipe.colors.at(2), 0.4f);
    if (recipe.Has("firs")) {
      PaintFir(canvas, dice, foot, height * 1.3f, distant, distant);
    } else {
      PaintTree(canvas, dice, foot + Vec2(0, height * 0.2f), height, distant,
                Mix(foliage, haze, 0.2f));
    }
  }
  if (recipe.Has("temple")) PaintTemple(canvas, {4, kHorizon - 0.5f});
  if (recipe.Has("lake"))
    PaintWater(canvas, dice, recipe, Shade(recipe.colors.at(0), 0.75f), 0.05f);
  // A lake keeps the near ground below 83 and leaves the space above for water. Ridges then start
  // at 83 and 92; without a lake they start at 62.5, 71.5, 80.5, 89.5 and 98.5.
  const float shore = recipe.Has("lake") ? 83 : kHorizon + 0.5f;
  for (float level = shore; level < 100; level += 9) {
    canvas.Fill(Ridge(dice, frame, level, level < 70 ? 1 : 3),
                Ink::Linear({0, level - 3}, {0, level + 18},
                            {Mix(ground, haze, (100 - level) / 110), Mix(ground, dark, 0.3f)}));
  }
  // Turns the background into strokes before the grass and the near trees are added, so those only
  // go through the finer finish and stay crisper.
  Repaint(canvas, dice, 5, 7000);
  if (!recipe.Has("firs")) {
    PaintMeadow(canvas, dice, {{frame.min.x, shore + 3}, frame.max}, ground,
                recipe.ColorOr(5, kCream), recipe.Has("meadow") ? 1300 : 0);
  }
  PaintWoodland(canvas, dice, recipe, dark, foliage);
  FinishInOils(canvas, dice, 2.6f);
  // Snow and stars wait until after the finish, which would break these small dots up into
  // strokes.
  if (recipe.Has("snow")) Scatter(canvas, dice, frame, 500, 0.7f, kWhite);
  if (recipe.Has("stars"))
    Scatter(canvas, dice, {frame.min, frame.At({1, 0.3f})}, 150, 0.6f, kCream);
}

void PaintSeascape(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Color sea = recipe.colors.at(2);
  const float swell = recipe.Has("storm") ? 1.9f : 1;
  PaintSky(canvas, dice, recipe);
  // Comes before the ships and the lighthouse, so the water mirrors the sky alone. PaintBoat
  // brings its own reflection.
  PaintWater(canvas, dice, recipe, sea, recipe.Has("waves") ? 0.65f : 0.3f);
  // Only the far rows. Those from 72.5 on are painted after the ship at 73.5, so that they wash
  // over its hull.
  if (recipe.Has("waves")) PaintWaves(canvas, dice, sea, swell, kHorizon, 72);
  Repaint(canvas, dice, 6, 7000);
  if (recipe.Has("lighthouse")) PaintLighthouse(canvas, dice, recipe.colors.at(1));
  if (recipe.Has("ship")) {
    canvas.Glow({-16, 76}, {30, 4}, Alpha(kUmber, 0.5f));
    PaintShip(canvas, {-16, 73.5f}, 1.25f, Shade(recipe.colors.at(1), 1.12f));
    PaintBoat(canvas, {46, 64}, 0.4f, Shade(recipe.colors.at(1), 0.85f));
  }
  if (recipe.Has("boats")) {
    // The third number is the size. The boats are listed from far to near, so the nearer ones are
    // painted over the others.
    for (const Vec3 boat :
         {Vec3(48, 65, 0.5f), Vec3(-2, 66, 0.7f), Vec3(30, 72, 1.2f), Vec3(-30, 79, 2)}) {
      // The rock of the lighthouse takes up the left side, so the boats there are left out.
      if (recipe.Has("lighthouse") && boat.x < 0) continue;
      // Distant boats take on more of the sea: a share of 0.475 at size 0.5, but only 0.1 at size
      // 2.
      PaintBoat(canvas, Vec2(boat), boat.z, Mix(Hex(0x8A4A34), sea, 0.6f - boat.z * 0.25f));
    }
  }
  if (recipe.Has("waves")) PaintWaves(canvas, dice, sea, swell, 72.5f, 104);
  FinishInOils(canvas, dice, recipe.Has("storm") ? 5 : 3);
}

// Colours: water, the sky in it, leaves, flowers.
void PaintLilies(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Rect frame = canvas.frame();
  canvas.Wash(recipe.colors.at(0));
  for (int i = 0; i < 90; ++i) {
    // The first three colours take turns in tall patches, which read as reflections once Repaint
    // has broken them up.
    canvas.Glow(dice.In(frame), {dice.Between(3, 10), dice.Between(12, 34)},
                Alpha(recipe.colors.at(i % 3), 0.5f));
  }
  Repaint(canvas, dice, 7, 9000);
  // Towards the bottom the rafts stand further apart and the pads grow, from a size of 2.84 at y 8
  // to 5.15 at y 50, so the pond seems to recede.
  for (float y = 8; y < 100; y += 5 + y * 0.1f) {
    const Vec2 raft{dice.Spread(frame.max.x * 0.85f), y};
    const float size = 2.4f + y * 0.055f;
    for (int pad = 0; pad < 16; ++pad) {
      const Vec2 at = raft + dice.InDisc(size) * Vec2(5, 1.2f);
      // A darker copy 0.6 lower gives the pad an edge, and has to go under it.
      canvas.Fill(Ellipse(at + Vec2(0, 0.6f), {size, size * 0.33f}),
                  Shade(recipe.colors.at(2), 0.7f));
      canvas.Fill(Ellipse(at, {size, size * 0.32f}),
                  Mix(recipe.colors.at(2), Hex(0xBBD08A), dice.Between(0.3f, 0.9f)));
      // Only the last three pads of a raft carry a flower. Its nine petals fan over the upper half
      // turn, from the right round to the left.
      for (int petal = 0; pad > 12 && petal < 9; ++petal) {
        canvas.Fill(Leaf(at, at + Heading(-kPi * petal / 8) * size * 0.6f, 0.4f),
                    Mix(recipe.colors.at(3), kWhite, dice.Between(0, 0.8f)));
      }
    }
  }
  FinishInOils(canvas, dice, 4);
}

}  // namespace sample
