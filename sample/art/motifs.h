#pragma once

#include "art/styles.h"

namespace sample {

inline const Color kCream = Hex(0xFFF6DF);
inline const Color kUmber = Hex(0x1B140D);

// A pointed leaf or petal from `base` to `tip`; `plumpness` is its width over its length.
Path Leaf(Vec2 base, Vec2 tip, float plumpness);
// Petals radiating from `centre`.
void PaintRosette(Canvas& canvas, Vec2 centre, float radius, int petals, Color color, Color heart);
// The outline of a pot standing on `foot`: a "baluster", a "bottle" or a "jar".
Path PotOutline(const std::string& form, Vec2 foot, float height);
Rect BoundsOf(const Path& shape);
// Shades a flat shape into a solid that is lit from the upper left. `gloss` is from 0 to 1.
void Model(Canvas& canvas, const Path& shape, float gloss);
// Brush strokes, the weave of the canvas and a coat of varnish.
void FinishInOils(Canvas& canvas, Dice& dice, float stroke_length);

}  // namespace sample
