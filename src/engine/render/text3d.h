#pragma once

#include "engine/render/drawable.h"
#include "engine/text/font.h"

namespace engine {

// One line of text in the scene, centred on its object and readable when looked at along +z.
// It takes the material's colour, and is rasterised only when first drawn.
class Text3D : public Drawable {
 public:
  // `size` is the font size in the object's own units.
  Text3D(FontFace face, float size);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Draws the text in `ink` on a rounded plate instead.
  void SetPlate(Color plate, Color ink) { plate_ = {plate, ink}; }

  // With the plate, if it has one.
  Bounds LocalBounds() const override;
  // What LocalBounds would be with another text.
  Bounds BoundsWith(std::string_view text) const;
  Mat4 PrepareFor(const Camera& camera) override;

 private:
  Bounds AroundMiddle(Vec2 measured) const;

  FontFace face_;
  float size_;
  std::string text_;
  std::optional<std::pair<Color, Color>> plate_;
  // Shaping is dear, and labels ask for their size every frame.
  mutable std::optional<Vec2> measured_;
};

}  // namespace engine
