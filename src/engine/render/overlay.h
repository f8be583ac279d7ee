#pragma once

#include <array>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

// A corner of a flat quad. Lengths are in pixels, positions from the bottom left of the screen.
// The quad shows colour times texture where it lies within a rounded box.
struct OverlayVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color = kWhite;
  // Where this corner is, seen from the middle of the box and along its axes.
  Vec2 in_box{0};
  // The default box is so large that it cuts nothing.
  Vec2 box_half_size{1e4f};
  float corner_radius = 0;
  // Above 0, only a rim this wide is drawn.
  float outline = 0;
  // The width over which the edge fades: 1 is crisp, more makes a shadow.
  float softness = 1;
};

// What is drawn flat over the 3D view, back to front.
class OverlayList {
 public:
  // One draw call.
  struct Batch {
    TexturePtr texture;
    Box2 clip;
    size_t quad_count = 0;
  };

  // The corners go round the quad. Without a texture it is plain colour. It joins the last batch
  // when that has the same clip and, unless one of them is plain, the same texture.
  void AddQuad(std::array<OverlayVertex, 4> corners, const TexturePtr& texture, const Box2& clip);

  // Whether one opaque quad, plain or with an opaque picture, fills the screen, so that the 3D view
  // need not be drawn.
  bool hides_scene() const { return hides_scene_; }
  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<OverlayVertex> vertices_;
  std::vector<Batch> batches_;
  bool hides_scene_ = false;
};

// Where the widgets register to be asked for their quads whenever a frame is drawn.
struct OverlaySource : SceneSystem {
  std::function<void(OverlayList&)> paint;
};

}  // namespace engine
