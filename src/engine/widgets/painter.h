#pragma once

#include "engine/render/overlay.h"
#include "engine/text/font.h"
#include "engine/widgets/graphic.h"

namespace engine {

// Turns what graphics draw, in their own units, into the overlay's quads.
class Painter {
 public:
  struct Shape {
    Box2 box;
    Color color = kWhite;
    TexturePtr texture;
    // The texture coordinates of the box's lower left and upper right corners.
    Vec2 uv_min{0, 1}, uv_max{1, 0};
    float corner_radius = 0;
    bool square_bottom = false;
    float outline = 0;
    float blur = 0;
  };

  explicit Painter(OverlayList& list) : list_(list) {}

  void Draw(Graphic& graphic, const Inherited& state);

  // For the graphic that is being drawn:
  bool IsVisible(const Box2& box) const;
  void AddShape(const Shape& shape);
  void AddGlyph(FontFace face, uint32_t id, float size, Vec2 pen, Color color);

 private:
  OverlayList& list_;
  Inherited state_;
  // The graphic's quads, kept back until its mesh effects have seen them.
  std::vector<OverlayVertex> vertices_;
  std::vector<TexturePtr> textures_;
};

}  // namespace engine
