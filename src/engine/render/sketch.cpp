/*
 * Paints by asking a coverage function about the middle of each pixel and blending the colour over
 * what is there. RoundedBox and Stamp only supply such functions; Fill does the blending, and the
 * colours it stores are not multiplied by alpha.
 */
#include "engine/render/sketch.h"

namespace engine {

Sketch::Sketch(Vec2 size, Color fringe)
    : bitmap_(static_cast<int>(size.x), static_cast<int>(size.y), fringe.WithAlpha(0)) {}

void Sketch::RoundedBox(Vec2 center, Vec2 half_size, float radius, Color color, float softness) {
  radius = std::min({radius, half_size.x, half_size.y});
  Fill(color, [=](Vec2 point) {
    const Vec2 corner = glm::abs(point - center) - half_size + radius;
    // The signed distance to the edge, negative inside. With softness 1, a point 0.25 outside gets
    // smoothstep of 0.25, about 0.16.
    const float outside =
        glm::length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - radius;
    return glm::smoothstep(0.0f, 1.0f, 0.5f - outside / softness);
  });
}

void Sketch::Stamp(const Bitmap& stencil, Vec2 center, Color color) {
  const Vec2 origin = glm::round(center - Vec2(stencil.width, stencil.height) / 2.0f);
  Fill(color, [&](Vec2 point) {
    const glm::ivec2 at = glm::floor(point - origin);
    const bool inside = at.x >= 0 && at.y >= 0 && at.x < stencil.width && at.y < stencil.height;
    return inside ? stencil.At(at.x, at.y).a : 0;
  });
}

void Sketch::Fill(Color color, const std::function<float(Vec2)>& coverage) {
  for (int y = 0; y < bitmap_.height; ++y) {
    for (int x = 0; x < bitmap_.width; ++x) {
      const float over = color.a * Clamp01(coverage(Vec2(x, y) + 0.5f));
      // This also keeps 0 / 0 out of the blend when the pixel below is fully transparent.
      if (over == 0) continue;
      const Color under = bitmap_.At(x, y);
      const float alpha = over + under.a * (1 - over);
      bitmap_.Set(x, y, Lerp(under, color, over / alpha).WithAlpha(alpha));
    }
  }
}

}  // namespace engine
