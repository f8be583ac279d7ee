/*
 * Builds outlines from a few proportions and paints the shading and finish that several kinds of
 * picture share. A shape travels as a Path: one function makes it, a caller fills it flat and may
 * decorate it, and Model then lays shadow and highlight over the result. Shading is scaled by the
 * bounds of the points themselves, so it suits a shape of any size. Nothing is kept between calls
 * but a constant table of profiles. Order matters, because later paint covers earlier paint and
 * the oil finish works on whatever has been painted by then.
 */
#include "art/motifs.h"

#include <map>

#include "paint/brushwork.h"

namespace sample {

Path Leaf(Vec2 base, Vec2 tip, float plumpness) {
  const Vec2 along = tip - base;
  // At right angles to the leaf and in proportion to its length. A leaf from (0, 0) to (10, 0)
  // with plumpness 0.5 gets (0, 3), so one side passes (3, 3) and (6.5, 2.4) to Curve.
  const Vec2 across = Vec2(-along.y, along.x) * plumpness * 0.6f;
  Path outline =
      Curve({base, base + along * 0.3f + across, base + along * 0.65f + across * 0.8f, tip});
  const Path back =
      Curve({tip, base + along * 0.65f - across * 0.8f, base + along * 0.3f - across, base});
  outline.insert(outline.end(), back.begin(), back.end());
  return outline;
}

void PaintRosette(Canvas& canvas, Vec2 centre, float radius, int petals, Color color, Color heart) {
  for (int petal = 0; petal < petals; ++petal) {
    const Vec2 tip = centre + Heading(2 * kPi * petal / petals - kPi / 2) * radius;
    // More petals are slimmer ones: 12 of them get a plumpness of 0.25.
    canvas.Fill(Leaf(centre, tip, 3.0f / petals), color);
  }
  // Painted last to cover the point where the petals meet.
  canvas.Fill(Circle(centre, radius * 0.22f), heart);
}

Path PotOutline(const std::string& form, Vec2 foot, float height) {
  // Radius and height, from the foot to the lip.
  static const std::map<std::string, Path> kProfiles{{"baluster",
                                                      {{0.15f, 0},
                                                       {0.12f, 0.08f},
                                                       {0.2f, 0.35f},
                                                       {0.29f, 0.62f},
                                                       {0.2f, 0.77f},
                                                       {0.09f, 0.82f},
                                                       {0.09f, 0.93f},
                                                       {0.15f, 1}}},
                                                     {"bottle",
                                                      {{0.13f, 0},
                                                       {0.15f, 0.04f},
                                                       {0.3f, 0.18f},
                                                       {0.27f, 0.42f},
                                                       {0.07f, 0.6f},
                                                       {0.04f, 0.88f},
                                                       {0.09f, 1}}},
                                                     {"jar",
                                                      {{0.18f, 0},
                                                       {0.19f, 0.05f},
                                                       {0.42f, 0.25f},
                                                       {0.5f, 0.58f},
                                                       {0.38f, 0.86f},
                                                       {0.2f, 0.93f},
                                                       {0.21f, 1}}}};
  // An unknown form makes at() throw std::out_of_range.
  const Path side = Curve(kProfiles.at(form));
  Path outline = Placed(side, foot, {height, -height});
  // Negating x too mirrors the side. It is appended backwards, so the outline runs up the right
  // and down the left.
  const Path other = Placed(side, foot, Vec2(-height));
  outline.insert(outline.end(), other.rbegin(), other.rend());
  const Path base = Curve({other.front(), foot + Vec2(0, height * 0.03f), outline.front()});
  outline.insert(outline.end(), base.begin(), base.end());
  return outline;
}

Rect BoundsOf(const Path& shape) {
  // The shape needs at least one point, as front() is undefined on an empty one.
  Rect bounds{shape.front(), shape.front()};
  for (const Vec2 point : shape)
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

void Model(Canvas& canvas, const Path& shape, float gloss) {
  const Rect bounds = BoundsOf(shape);
  const float girth = std::min(bounds.size().x, bounds.size().y);
  // The light falls on the widest part.
  Vec2 widest = shape.front();
  // The leftmost point; the first one wins a tie.
  for (const Vec2 point : shape) widest = point.x < widest.x ? point : widest;
  const Vec2 highlight = widest + Vec2(0.3f, -0.14f) * girth;
  canvas.Within(shape, [&] {
    canvas.Soften(girth * 0.11f, 0.62f, [&](Canvas& sheet) {
      // Moved up and left, so the dark line falls inside the shape only along its lower right.
      sheet.Outline(Placed(shape, Vec2(-0.09f, -0.05f) * girth, Vec2(1)), kUmber, girth * 0.1f);
      sheet.Wash(Ink::Linear(bounds.At({0.3f, 0.4f}), bounds.At({1.1f, 0.6f}),
                             {Alpha(kUmber, 0), Alpha(kUmber, 0.8f)}));
    });
    canvas.Glow(highlight, Vec2(0.3f, 0.36f) * girth, Alpha(kCream, 0.2f));
    // A gloss of 0 makes this small highlight vanish.
    canvas.Glow(highlight, Vec2(0.05f, 0.075f) * girth, Alpha(kWhite, gloss));
  });
}

void FinishInOils(Canvas& canvas, Dice& dice, float stroke_length) {
  // The longer strokes go first, so that the finer ones stay on top.
  Repaint(canvas, dice, stroke_length, 9000);
  Repaint(canvas, dice, stroke_length / 2, 14000);
  AddWeave(canvas, 0.022f, 2);
  Varnish(canvas, 0.28f);
}

}  // namespace sample
