/*
 * Gathers flat quads into one vertex list and splits them into runs that share a clip and a
 * texture. A batch stores only a count, so its quads are found by order: four vertices each, in
 * the sequence they were added. Along the way it notes whether a single quad covers the whole
 * screen.
 */
#include "engine/render/overlay.h"

namespace engine {
namespace {

bool FillsTheScreen(const std::array<OverlayVertex, 4>& corners, const Box2& clip) {
  // A pixel is spared on each side, so a quad that misses the edge by up to a pixel still counts
  // as filling the screen.
  const Box2 screen{Vec2(1), Screen().size() - 1.0f};
  const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
  const bool upright = a.x == b.x || a.y == b.y;
  const auto solid = [](const OverlayVertex& corner) {
    return corner.color.a >= 1 && corner.corner_radius == 0 && corner.outline == 0 &&
           corner.softness <= 1;
  };
  return upright &&
         Box2{glm::min(a, c), glm::max(a, c)}.Intersection(clip).Intersection(screen) == screen &&
         std::ranges::all_of(corners, solid);
}

}  // namespace

void OverlayList::AddQuad(std::array<OverlayVertex, 4> corners, const TexturePtr& texture,
                          const Box2& clip) {
  // The shader takes a coordinate this far out as "no texture", so plain quads fit in any batch.
  constexpr Vec2 kUntextured{-100, -100};
  hides_scene_ |= (!texture || texture->opaque()) && FillsTheScreen(corners, clip);
  for (OverlayVertex& corner : corners) {
    if (!texture) corner.uv = kUntextured;
    vertices_.push_back(corner);
  }
  const bool joins = !batches_.empty() && batches_.back().clip == clip &&
                     (!texture || !batches_.back().texture || batches_.back().texture == texture);
  if (!joins) batches_.push_back({.clip = clip});
  // A batch begun by plain quads takes the texture of the first textured quad to join it.
  if (texture) batches_.back().texture = texture;
  ++batches_.back().quad_count;
}

}  // namespace engine
