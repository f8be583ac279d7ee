// A botanical plate takes the colours of the flower and the leaf; a silhouette that of its mount.

#include "art/motifs.h"
#include "paint/brushwork.h"

namespace sample {
namespace {

const Color kSepia = Hex(0x4D3F2C);
const Color kSoot = Hex(0x181514);
// Stems start here and the roots spread from here, so the two meet.
const Vec2 kRoot{0, 84};

void PaintPaper(Canvas& canvas, Dice& dice) {
  canvas.Wash(Hex(0xF3EAD3));
  for (int i = 0; i < 40; ++i) {
    // Odd turns make small specks of at most 1.2, even ones stains of up to 16.
    canvas.Glow(dice.In(canvas.frame()), Vec2(dice.Between(0.4f, i % 2 ? 1.2f : 16)),
                Hex(0xB8935A, 0.08f));
  }
}

// The outline follows the fill, which would otherwise cover its inner half.
void PaintTinted(Canvas& canvas, const Path& shape, const Ink& ink) {
  canvas.Fill(shape, ink);
  canvas.Outline(shape, Alpha(kSepia, 0.55f), 0.08f);
}

Path PaintStem(Canvas& canvas, Vec2 tip, Color green) {
  // The middle points lag behind the tip sideways, so the stem leaves the root almost upright and
  // then leans. A tip at (-27, 38) gives (-4.05, 62) and (-14.85, 48). The path runs from root to
  // tip, which is how callers of Along count their fractions.
  const Path stem = Curve(Curve({kRoot, {tip.x * 0.15f, 62}, {tip.x * 0.55f, tip.y + 10}, tip}));
  canvas.Stroke(stem, Shade(green, 0.7f), 0.55f);
  // Narrower than the stroke under it, which stays visible as a dark edge on both sides.
  canvas.Stroke(stem, Shade(green, 1.2f), 0.28f);
  return stem;
}

// The point that lies `fraction` of the way along a line, and the line's direction there.
std::pair<Vec2, Vec2> Along(const Path& line, float fraction) {
  // Measures the whole line, then walks it again until `fraction` of that length is used up. The
  // answer is one of the line's own points, without interpolation, so closely spaced points give a
  // finer result. The line needs at least two points.
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  size_t i = 1;
  // The test on `i` stops the walk at the last point, so a fraction of 1 gives the end of the
  // line.
  for (length *= fraction; i + 1 < line.size() && length > 0; ++i)
    length -= glm::distance(line[i - 1], line[i]);
  // normalize divides by the distance between these two points, so they must differ.
  return {line[i], glm::normalize(line[i] - line[i - 1])};
}

// Turns a unit direction to one side, +1 being the right of a stem that points up. From (0, -1) a
// side of 1 gives about (0.88, -0.48), 61 degrees off the stem. A smaller `side` stays closer to
// it: 0.6 gives about 47 degrees.
Vec2 Branching(Vec2 direction, float side) {
  return glm::normalize(direction * 0.55f + Vec2(-direction.y, direction.x) * side);
}

// A leaf made of pairs of leaflets that shrink towards its tip.
void PaintFeathered(Canvas& canvas, Dice& dice, Vec2 base, Vec2 tip, int pairs, Color dark,
                    Color light) {
  // Used as a divisor below, so `base` and `tip` must differ.
  const float length = glm::distance(base, tip);
  for (int pair = 0; pair < pairs; ++pair) {
    const float along = (pair + 0.5f) / pairs;
    const Vec2 at = glm::mix(base, tip, along);
    for (const float side : {-1.0f, 1.0f}) {
      // For 9 pairs on a leaf 10 long, the reach falls from about 1.89 at the first pair to 0.36
      // at the last. Starting from 1.15 instead of 1 keeps the last pair from shrinking to almost
      // nothing, and dividing by the pairs keeps crowded leaflets short.
      const Vec2 reach =
          Branching((tip - base) / length, side) * length * 1.9f * (1.15f - along) / (pairs + 2.0f);
      PaintTinted(canvas, Leaf(at, at + reach, 0.45f),
                  Mix(dark, light, along * 0.6f + dice.Between(0, 0.4f)));
    }
  }
  // The midrib goes last to cover the inner ends of the leaflets.
  canvas.Stroke({base, tip}, Shade(dark, 0.8f), 0.18f);
}

void PaintFern(Canvas& canvas, Dice& dice, Color light, Color dark) {
  for (const Vec2 tip : {Vec2(-27, 38), Vec2(28, 42), Vec2(5, 9)}) {
    const Path stem = PaintStem(canvas, tip, dark);
    // Sixteen steps from 0.24 to 0.945, which leave the foot of the stem bare.
    for (float along = 0.24f; along < 0.99f; along += 0.047f) {
      const auto [at, direction] = Along(stem, along);
      // The sine makes the leaves longest near 0.46 of the way up, about 15 for the frond that
      // ends at y 9. The added 0.8 keeps the length above zero, as PaintFeathered divides by it.
      const float length = (kRoot.y - tip.y) * 0.19f * std::sin(kPi * std::pow(along, 0.9f)) + 0.8f;
      for (const float side : {-1.0f, 1.0f}) {
        PaintFeathered(canvas, dice, at, at + Branching(direction, side) * length, 9, dark, light);
      }
    }
  }
}

void PaintPoppies(Canvas& canvas, Dice& dice, Color red, Color green) {
  // The third number is the size of the open flower, and 0 stands for a bud.
  for (const Vec3 head : {Vec3(22, 20, 0), Vec3(-24, 54, 0), Vec3(-9, 21, 12), Vec3(16, 42, 9)}) {
    const Vec2 at(head);
    const Path stem = PaintStem(canvas, at, green);
    for (const float side : {-1.0f, 1.0f}) {
      const auto [node, direction] = Along(stem, dice.Between(0.08f, 0.42f));
      PaintFeathered(canvas, dice, node, node + Branching(direction, side) * dice.Between(12, 18),
                     6, green, Shade(green, 1.45f));
    }
    if (head.z == 0) {
      // The tilt grows with the distance from the middle: a bud at x 22 gets 0.55 radians.
      PaintTinted(canvas, Ellipse(at, {1.9f, 3}, at.x / 40),
                  Ink::Radial(at - 1.0f, 4, {Shade(green, 1.5f), green}));
      continue;
    }
    // A petal spans 2 radians, so four span 8, more than the 6.28 of a full turn, and neighbours
    // overlap. The first two lie opposite each other, and the next pair is laid across them.
    for (const float angle : {0.3f, 3.4f, 1.8f, 5.0f}) {
      Path petal{at};
      // Steps of 0.25 are exact in a float, so the loop does reach 1 and gives nine rim points.
      for (float edge = -1; edge <= 1; edge += 0.25f) {
        petal.push_back(at +
                        Heading(angle + edge) * Vec2(1, 0.85f) * head.z * dice.Between(0.9f, 1.1f));
      }
      PaintTinted(canvas, Loop(petal),
                  Ink::Radial(at, head.z, {kSoot, Shade(red, 0.75f), red, Mix(red, kCream, 0.3f)}));
      for (const Vec2 rim : petal)
        canvas.Stroke({at, glm::mix(at, rim, 0.85f)}, Alpha(kSepia, 0.25f), 0.1f);
    }
    // With 22 petals the rosette becomes a ring of thin stamens; the smaller one is laid on top of
    // it.
    PaintRosette(canvas, at, head.z * 0.32f, 22, kSoot, green);
    PaintRosette(canvas, at, head.z * 0.16f, 8, Shade(green, 1.5f), green);
  }
}

void PaintBells(Canvas& canvas, Dice& dice, Color blue, Color green) {
  // Drawn about the origin, where the stalk joins, so that scaling keeps the join on `hook`. The
  // doubled points keep the lobes sharp and must stay in pairs.
  const Path bell = Curve({{0, 0},
                           {2.6f, 0.4f},
                           {2.6f, 5},
                           {4.6f, 8},
                           {4.6f, 8},
                           {2, 6.8f},
                           {0, 9},
                           {0, 9},
                           {-2, 6.8f},
                           {-4.6f, 8},
                           {-4.6f, 8},
                           {-2.6f, 5},
                           {-2.6f, 0.4f},
                           {0, 0}});
  for (const Vec2 tip : {Vec2(-19, 28), Vec2(20, 33), Vec2(2, 13)}) {
    const Path stem = PaintStem(canvas, tip, green);
    // Flipped before its first use, so a stem that leans left starts with -1.
    float side = tip.x < 0 ? 1 : -1;
    for (const float along : {0.06f, 0.15f, 0.26f, 0.37f, 0.48f, 0.66f, 0.82f, 1.0f}) {
      const auto [at, direction] = Along(stem, along);
      side = -side;
      // The five lower places hold leaves, the three upper ones bells.
      if (along < 0.5f) {
        PaintTinted(canvas,
                    Leaf(at, at + Branching(direction, side * 0.6f) * dice.Between(10, 16), 0.13f),
                    Shade(green, dice.Between(0.95f, 1.35f)));
        continue;
      }
      const Vec2 hook = at + Vec2(side * 6, -2);
      canvas.Stroke(Curve({at, at + Vec2(side * 3, -6), hook}), green, 0.28f);
      // Bells shrink towards the tip, from a scale of 0.99 at 0.66 to 0.75 at the end.
      PaintTinted(canvas, Placed(bell, hook, Vec2(1.45f - along * 0.7f)),
                  Ink::Linear(hook - Vec2(4, 0), hook + Vec2(4, 2),
                              {blue, Mix(blue, kWhite, 0.5f), Shade(blue, 0.75f)}));
      PaintRosette(canvas, hook, 1.4f, 5, green, green);
    }
  }
}

// A head and shoulders facing right. A doubled point stays sharp.
Path Profile(Dice& dice) {
  // One shift is shared by both points of the nose, and another by both of the chin, so a feature
  // moves without changing its shape.
  const float nose = dice.Spread(0.8f);
  const float chin = dice.Spread(0.7f);
  // PaintHair places its shapes by these same coordinates, so changes to the head or neck must be
  // matched there.
  return Loop({{-2, 25},
               {7, 26.5f},
               {11, 32},
               {12.2f, 38},
               {11.4f, 40},
               {13, 43},
               {15.6f + nose, 46.6f},
               {14.6f + nose, 47.8f},
               {12.2f, 48},
               {12.4f, 49.4f},
               {13.4f, 50.6f},
               {11.6f, 51.5f},
               {11.6f, 51.5f},
               {13, 52.4f},
               {11.3f, 53.8f},
               {12.4f + chin, 56.4f},
               {10.4f + chin, 58.4f},
               {5, 58.4f},
               {4, 62},
               {6, 67},
               {12, 73},
               {15, 80},
               {15, 80},
               {4, 79},
               {-6, 76},
               {-17, 78},
               {-17, 78},
               {-14, 69},
               {-7.5f, 63},
               {-7, 55},
               {-13, 48},
               {-15.5f, 38},
               {-11, 28}});
}

void PaintHair(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  if (recipe.Has("bun")) {
    canvas.Fill(Ellipse({-14, 27}, {7, 6}, -0.7f), kSoot);
    canvas.Fill(Leaf({-8, 27}, {-9, 17.5f}, 0.35f), kSoot);
  }
  if (recipe.Has("queue")) {
    canvas.Fill(Leaf({-10, 50}, {-19, 69}, 0.24f), kSoot);
    for (const Vec2 bow : {Vec2(-20, 51), Vec2(-8, 60)})
      canvas.Fill(Leaf({-12.5f, 55}, bow, 0.5f), kSoot);
  }
  if (recipe.Has("hat")) {
    canvas.Fill({{-13.5f, 35}, {-15.5f, 17.5f}, {9, 14.5f}, {10.5f, 32}}, kSoot);
    canvas.Stroke(Curve({{-19.5f, 37}, {-2, 31.5f}, {17, 32.5f}}), kSoot, 1.5f);
  }
  // Hats and queues get a ruffle at the throat and end here, without curls or beads.
  if (recipe.Has("hat") || recipe.Has("queue")) {
    for (const float y : {61.0f, 64.0f, 67.0f})
      canvas.Fill(Leaf({3, y}, {y - 51, y + 3}, 0.5f), kSoot);
    return;
  }
  for (int curl = 0; curl < (recipe.Has("curls") ? 70 : 6); ++curl) {
    // Goes from the upper right back over the crown, 0.05 radians a curl. After curl 48, about
    // where the back of the head is reached, each hangs 0.45 lower than the arc would put it than
    // the one before, up to 9.45 for the last of 70.
    const Vec2 at = Vec2(-2, 41) + Heading(-0.8f - curl * 0.05f) * Vec2(13.5f, 15) +
                    dice.InDisc(1.6f) + Vec2(0, std::max(curl - 48, 0) * 0.45f);
    canvas.Fill(Circle(at, 2), kSoot);
    canvas.Outline(Circle(at, 1), Hex(0xB8934A, 0.3f), 0.15f);
  }
  for (float x = -6.5f; x < 5; x += 1.4f)
    canvas.Fill(Circle({x, 64.5f + x * 0.25f}, 0.5f), Hex(0xB8934A));
}

}  // namespace

void PaintBotanical(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  PaintPaper(canvas, dice);
  canvas.Outline(canvas.frame().Grown(-3).Outline(), Alpha(kSepia, 0.5f), 0.15f);
  // A fern wins over a poppy, and bells are the default. The three painters must keep the same
  // signature to be chosen this way.
  const auto plant = recipe.Has("fern")    ? PaintFern
                     : recipe.Has("poppy") ? PaintPoppies
                                           : PaintBells;
  plant(canvas, dice, recipe.colors.at(0), recipe.colors.at(1));
  for (int root = 0; root < 12; ++root) {
    canvas.Stroke(Curve({kRoot, kRoot + Vec2(dice.Spread(2), 2.5f),
                         kRoot + Vec2(dice.Spread(6), dice.Between(3, 6))}),
                  Alpha(kSepia, 0.7f), 0.16f);
  }
  canvas.Caption(recipe.caption, {0, 94.2f}, 2.3f, kSepia);
  AddGrain(canvas, 0.025f);
  Varnish(canvas, 0.14f);
}

void PaintSilhouette(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  const Path oval = Ellipse({0, 50}, {31, 41});
  canvas.Wash(recipe.colors.at(0));
  AddWeave(canvas, 0.06f, 3);
  // The shadow of the frame on the mount. The paper painted next covers its middle.
  canvas.Glow({1, 52}, {42, 53}, Alpha(kUmber, 0.8f));
  canvas.Within(oval, [&] { PaintPaper(canvas, dice); });
  // The gilt line on top is 1 narrower, so 0.5 of this dark one shows on either side.
  canvas.Outline(oval, Hex(0x5E4517), 4.2f);
  canvas.Outline(oval,
                 Ink::Linear({-30, 10}, {30, 90},
                             {Hex(0xF0D68C), Hex(0xA87E2E), Hex(0xDDB964), Hex(0x7C5A1E)}),
                 3.2f);
  // One bead for each point that Ellipse returns, so their number follows from its detail.
  for (const Vec2 bead : oval) canvas.Glow(bead, Vec2(1), Hex(0xFFF0BC, 0.8f));
  // The hair has the same colour, so both merge into one shadow.
  canvas.Fill(Profile(dice), kSoot);
  PaintHair(canvas, dice, recipe);
  AddGrain(canvas, 0.03f);
  Varnish(canvas, 0.3f);
}

}  // namespace sample
