// A still life takes the colours of the wall, the table and the fruit or flowers.

#include <array>

#include "art/motifs.h"

namespace sample {
namespace {

// Heights of the tabletop's far and near edges; y grows downwards, so things standing nearer have
// larger y.
constexpr float kTableBack = 66;
constexpr float kTableFront = 89;

// The shadow goes down first, low and to the right, so that the shape covers part of it. Both its
// radii come from the width, which keeps a tall bottle's shadow flat.
void PaintSolid(Canvas& canvas, const Path& shape, const Ink& ink, float gloss) {
  const Rect bounds = BoundsOf(shape);
  canvas.Glow(bounds.At({0.75f, 0.99f}), bounds.size().x * Vec2(0.8f, 0.17f), Alpha(kUmber, 0.6f));
  canvas.Fill(shape, ink);
  Model(canvas, shape, gloss);
}

// Must run before anything else is painted, since the wash covers the whole canvas.
void PaintRoom(Canvas& canvas, Dice& dice, Color wall, Color table) {
  const Rect frame = canvas.frame();
  canvas.Wash(Ink::Linear(frame.min, frame.max,
                          {Shade(wall, 0.7f), Shade(wall, 1.25f), Shade(wall, 0.8f)}));
  canvas.Fill(Oblong(frame.min.x, kTableBack, frame.max.x, kTableFront),
              Ink::Linear({0, kTableBack}, {0, kTableFront}, {Shade(table, 0.62f), table}));
  const Path drop = Oblong(frame.min.x, kTableFront, frame.max.x, 100);
  canvas.Fill(drop, Shade(table, 0.66f));
  // The folds are centred at y = 100 and reach 14 up, to 86. The clip stops them at the table's
  // edge, 89.
  canvas.Within(drop, [&] {
    for (int fold = 0; fold < 22; ++fold) {
      canvas.Glow({dice.Spread(frame.max.x), 100}, {dice.Between(1.5f, 4), 14},
                  Alpha(fold % 2 ? table : kUmber, 0.35f));
    }
  });
}

void PaintFruit(Canvas& canvas, Dice& dice, Color color, bool lemons) {
  // Ordered from back to front by y, so nearer fruit overlaps what is behind it.
  for (const Vec2 at : {Vec2(14, 68), Vec2(30, 69), Vec2(5, 74), Vec2(21, 76), Vec2(43, 78),
                        Vec2(-38, 78), Vec2(-9, 80)}) {
    // One roll serves both fruits: it raises one end of a lemon and lowers the other, or it leans
    // an apple's stem.
    const float tilt = dice.Spread(2);
    const Path lemon = Loop({{-11, tilt},
                             {-8, tilt - 1.5f},
                             {-6, -6.5f},
                             {5, -6.5f},
                             {8, -tilt - 1.5f},
                             {11, -tilt},
                             {8, 1.8f - tilt},
                             {5, 6.5f},
                             {-6, 6.5f},
                             {-8, tilt + 1.8f}});
    const Path apple =
        Loop({{0, -5.6f}, {4, -8}, {9, -3}, {6.5f, 6}, {0, 7.6f}, {-6.5f, 6}, {-9, -3}, {-4, -8}});
    PaintSolid(canvas, Placed(lemons ? lemon : apple, at, Vec2(dice.Between(0.9f, 1.05f))),
               Ink::Radial(at + dice.InDisc(6), 12, {Mix(color, Hex(0xE6CE6A), 0.7f), color}),
               0.5f);
    if (!lemons) canvas.Stroke({at - Vec2(0, 5), at + Vec2(tilt, -8.6f)}, kUmber, 0.5f);
    if (dice.Chance(0.4f))
      canvas.Fill(Leaf(at - Vec2(0, 6), at + Vec2(10, -11), 0.4f), Hex(0x46602F));
  }
}

// Paints five rings of eight petals from the outside in, at 1, 0.81, 0.62, 0.43 and 0.24 of the
// radius, so that inner petals lie on top.
void PaintBloom(Canvas& canvas, Dice& dice, Vec2 at, float radius, Color color) {
  canvas.Glow(at + Vec2(1, 1.5f), Vec2(radius * 1.5f), Alpha(kUmber, 0.5f));
  for (float ring = 1; ring > 0.15f; ring -= 0.19f) {
    // A new turn for each ring keeps the petals from lining up in spokes.
    const float turn = dice.Spread(kPi);
    for (int petal = 0; petal < 8; ++petal) {
      const Vec2 out = Heading(turn + petal * kPi / 4);
      // Smaller rings are lifted a little, so the flower's heart sits above its centre.
      const Vec2 middle = at + out * radius * ring * 0.6f - Vec2(0, (1 - ring) * radius * 0.2f);
      // Light comes from the upper left: a petal pointing there gets about 1.13 before the random
      // part, and one pointing to the lower right about 0.77.
      const Color lit = Shade(color, 0.95f - 0.13f * (out.x + out.y) + dice.Spread(0.05f));
      // The gradient is centred on the flower, not the petal, so petals darken towards the heart.
      canvas.Fill(Ellipse(middle, Vec2(0.46f, 0.4f) * radius * ring, turn + petal),
                  Ink::Radial(at, radius * ring * 1.1f,
                              {Shade(color, 0.35f), Shade(lit, 0.75f), Mix(lit, kCream, 0.25f)}));
    }
  }
}

void PaintBouquet(Canvas& canvas, Dice& dice, Color color) {
  const Vec2 neck{0, 60};
  const Vec2 heart{0, 36};
  // The main colour is listed twice to double its chance, to two in six.
  const std::array tones{color,         color,        kCream, Mix(color, kCream, 0.55f),
                         Hex(0x8496C8), Hex(0xE29A48)};
  PaintSolid(canvas, PotOutline("jar", {0, 83}, 25), Hex(0x3F5E6B), 0.8f);
  for (int i = 0; i < 110; ++i) {
    const Vec2 at = heart + dice.InDisc(27);
    const Color green = Mix(Hex(0x1F3521), Hex(0x6C8A4A), dice.Between(0, 1));
    // Leaves point away from the heart, and the random offset keeps them from being strictly
    // radial. The first 30 also get a stem from the neck, and every fifth ends in a small flower.
    const Vec2 tip = at + glm::normalize(at - heart + dice.InDisc(9)) * dice.Between(6, 11);
    if (i < 30) canvas.Stroke(Curve({neck, {at.x * 0.3f, at.y + 4}, at}), green, 0.45f);
    canvas.Fill(Leaf(at, tip, 0.4f), green);
    if (i % 5 == 0) PaintRosette(canvas, tip, 2, 5, dice.Pick(tones), Hex(0xD9A83A));
  }
  // Smaller flowers at the rim first, on a sunflower's spiral so that none hides another.
  for (int i = 17; i >= 0; --i) {
    // A turn of 2.4 radians is close to the golden angle, and the square root spreads the flowers
    // evenly over the area. Flower 0 lies about 3.3 out with radius 8.2, flower 17 about 25 out
    // with radius 4.46, before the random shift.
    const Vec2 at =
        heart + Vec2(0, 2) + Heading(i * 2.4f) * (6 * std::sqrt(i + 0.3f)) + dice.InDisc(2);
    PaintBloom(canvas, dice, at, 8.2f - i * 0.22f, dice.Pick(tones));
  }
  for (const Vec2 fallen : {Vec2(-24, 84), Vec2(19, 86), Vec2(25, 82)}) {
    canvas.Fill(Leaf(fallen, fallen + Vec2(5, dice.Spread(1.5f)), 0.5f), color);
  }
}

// Stacks four books from the bottom up. `foot` is the y on which the next book rests.
void PaintBooks(Canvas& canvas, Dice& dice) {
  float foot = 82;
  canvas.Glow({-22, foot}, {44, 5}, Alpha(kUmber, 0.8f));
  for (const unsigned binding : {0x5A3520, 0x2F4234, 0x7A2E22, 0x8A6534}) {
    // The pile narrows as it rises: half widths go from 27.7 at foot 82 to 25.6 at foot 73.2.
    const float half = 8 + foot * 0.24f;
    const Rect book = Rect::Around({-16 + dice.Spread(4), foot - 4.4f}, {half, 4.4f});
    canvas.Fill(book.Outline(),
                Ink::Linear(book.min, book.At({0, 1}),
                            {Hex(binding), Shade(Hex(binding), 1.5f), Shade(Hex(binding), 0.5f)}));
    for (const float band : {0.08f, 0.22f, 0.36f}) {
      canvas.Stroke({book.At({band, 0.08f}), book.At({band, 0.92f})}, Hex(0xB8934A), 0.5f);
    }
    const Rect pages{book.At({0.56f, 0.14f}), book.At({0.99f, 0.86f})};
    canvas.Fill(pages.Outline(),
                Ink::Linear(pages.min, pages.At({1, 0}), {Hex(0x8F7A52), Hex(0xEAD5A0)}));
    for (float leaf = 0.2f; leaf < 1; leaf += 0.2f) {
      canvas.Stroke({pages.At({0, leaf}), pages.At({1, leaf})}, Alpha(kUmber, 0.25f), 0.15f);
    }
    // The top of this book carries the next one, 8.8 higher.
    foot = book.min.y;
  }
}

void PaintCandle(Canvas& canvas, Color flame) {
  const Vec2 wick{33, 33};
  // Falls on whatever is already painted, so the candle lights the things behind it.
  canvas.Glow(wick, {52, 48}, Alpha(flame, 0.36f));
  PaintSolid(canvas, Ellipse({wick.x, 80}, {11, 3}), Hex(0xB88B3A), 0.6f);
  canvas.Fill(Oblong(wick.x - 2.2f, wick.y + 1, wick.x + 2.2f, 58),
              Ink::Linear(wick, {wick.x, 58}, {Hex(0xFFE9B0), Hex(0xA8926A)}));
  const Path stick = PotOutline("baluster", {wick.x, 80}, 24);
  // Painted after the candle to cover its lower end. Fill and Model are called directly because
  // PaintSolid would add a second shadow, on the dish.
  canvas.Fill(stick, Hex(0xC79A44));
  Model(canvas, stick, 0.9f);
  canvas.Glow(wick - Vec2(0, 4), {7, 10}, Hex(0xFFD27A, 0.6f));
  canvas.Fill(Leaf(wick + Vec2(0, 0.5f), wick + Vec2(0.5f, -10), 0.3f), kCream);
}

}  // namespace

// Features are painted in this fixed order, and later ones cover earlier ones. Colours 0 and 1 are
// always needed, colour 2 only for fruit, candle or flowers; at() throws if one is missing. Fruit
// and books use up dice, so adding either changes how the flowers fall.
void PaintStillLife(Canvas& canvas, Dice& dice, const Recipe& recipe) {
  PaintRoom(canvas, dice, recipe.colors.at(0), recipe.colors.at(1));
  if (recipe.Has("jug")) {
    // The handle comes first so that the jug's body hides its ends.
    canvas.Stroke(Curve({{-28, 29}, {-46, 24}, {-46, 44}, {-32, 54}}), Hex(0x2B4A7C), 2.8f);
    PaintSolid(canvas, PotOutline("baluster", {-20, 76}, 56), Hex(0x3F69A8), 0.85f);
  }
  if (recipe.Has("bottle"))
    PaintSolid(canvas, PotOutline("bottle", {-22, 76}, 60), Hex(0x3B5232), 0.9f);
  // "lemons" only changes the shape of the fruit and does nothing without "fruit".
  if (recipe.Has("fruit")) PaintFruit(canvas, dice, recipe.colors.at(2), recipe.Has("lemons"));
  if (recipe.Has("books")) PaintBooks(canvas, dice);
  if (recipe.Has("candle")) PaintCandle(canvas, recipe.colors.at(2));
  if (recipe.Has("flowers")) PaintBouquet(canvas, dice, recipe.colors.at(2));
  FinishInOils(canvas, dice, 3);
}

}  // namespace sample
