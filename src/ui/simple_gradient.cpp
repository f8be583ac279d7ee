/*
 * Colours a graphic's vertices by height, from bottomColor at the lowest to topColor at the
 * highest. ModifyMesh finds the height range and MixChannel blends each channel, alpha included,
 * so the vertices' earlier colours are lost.
 */
#include "ui/simple_gradient.h"

#include "engine/render/overlay.h"

namespace guide {
namespace {

// Mixes in bytes, dropping the fraction.
float MixChannel(float bottom, float top, float t) {
  // Halfway between 0 and 1 gives 127.5, which is floored to 127 and returned as 127/255.
  constexpr float kFull = 255;
  return std::floor(Lerp(std::round(bottom * kFull), std::round(top * kFull), t)) / kFull;
}

}  // namespace

void SimpleGradient::ModifyMesh(std::span<OverlayVertex> vertices) {
  if (!active() || vertices.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(vertices, {}, [](const OverlayVertex& each) { return each.position.y; });
  for (OverlayVertex& vertex : vertices) {
    const float t =
        Clamp01((vertex.position.y - lowest.position.y) / (highest.position.y - lowest.position.y));
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
      vertex.color.*channel = MixChannel(bottomColor.*channel, topColor.*channel, t);
    }
  }
}

}  // namespace guide
