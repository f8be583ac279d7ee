#pragma once

#include "common/dice.h"
#include "paint/canvas.h"

namespace sample {

// Fine random unevenness, as of paper, stone or grass. `strength` is a fraction of the brightness.
void AddGrain(Canvas& canvas, float strength);
// Grain with the threads of a cloth running through it, `pitch` pixels apart.
void AddWeave(Canvas& canvas, float strength, int pitch);
// Works the picture over with strokes about `length` long that follow its contours.
void Repaint(Canvas& canvas, Dice& dice, float length, int strokes);
// Darkens the corners, like old varnish.
void Varnish(Canvas& canvas, float strength);
// A broadleaved tree standing at `foot`, lit from the left.
void PaintTree(Canvas& canvas, Dice& dice, Vec2 foot, float height, Color dark, Color light);
// Banks of cloud inside `sky`.
void PaintClouds(Canvas& canvas, Dice& dice, const Rect& sky, int count, Color lit, Color shaded);
// The outline of land from one side of `frame` to the other, and down to its foot.
Path Ridge(Dice& dice, const Rect& frame, float level, float roughness);

}  // namespace sample
