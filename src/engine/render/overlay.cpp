#include "engine/render/overlay.h"

namespace engine {

void OverlayList::AddQuad(std::array<OverlayVertex, 4> corners, const TexturePtr& texture,
                          const Box2& clip) {
  // The shader takes a coordinate this far out as "no texture", so plain quads fit in any batch.
  constexpr Vec2 kUntextured{-100, -100};
  for (OverlayVertex& corner : corners) {
    if (!texture) corner.uv = kUntextured;
    vertices_.push_back(corner);
  }
  const bool joins = !batches_.empty() && batches_.back().clip == clip &&
                     (!texture || !batches_.back().texture || batches_.back().texture == texture);
  if (!joins) batches_.push_back({.clip = clip});
  if (texture) batches_.back().texture = texture;
  ++batches_.back().quad_count;
}

}  // namespace engine
