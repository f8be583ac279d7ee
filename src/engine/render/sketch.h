#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace engine {

// Paints smooth shapes on a bitmap. Positions are in pixels from its top left.
class Sketch {
 public:
  // It starts transparent. `fringe` is the colour that filtering will mix in at the shapes' edges.
  Sketch(Vec2 size, Color fringe);

  // `softness` is the width over which the edge fades.
  void RoundedBox(Vec2 center, Vec2 half_size, float radius, Color color, float softness = 1);
  void Disc(Vec2 center, float radius, Color color, float softness = 1) {
    RoundedBox(center, Vec2(radius), radius, color, softness);
  }
  // Paints where another bitmap, such as a glyph, is opaque.
  void Stamp(const Bitmap& stencil, Vec2 center, Color color);
  // `coverage` answers 0 to 1 for the middle of each pixel.
  void Fill(Color color, const std::function<float(Vec2)>& coverage);

  Bitmap Take() { return std::move(bitmap_); }

 private:
  Bitmap bitmap_;
};

}  // namespace engine
