#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"

namespace engine {

// The glyphs drawn so far, each at its pixel size, packed into one texture.
class GlyphAtlas : public SceneSystem {
 public:
  // Pens stand at this many places within a pixel.
  static constexpr int kShifts = 4;

  struct Entry {
    // In pixels from the pen; empty for a blank.
    Box2 box;
    // The texture coordinates of the box's two corners.
    Vec2 uv_min{0}, uv_max{0};
  };

  // The entry belongs to what texture() is after this call: a full atlas starts afresh.
  Entry Find(FontFace face, uint32_t id, float pixel_size, int shift);
  const TexturePtr& texture() const { return texture_; }

 private:
  Entry Pack(const GlyphBitmap& glyph);

  TexturePtr texture_;
  std::unordered_map<uint64_t, Entry> entries_;
  glm::ivec2 cursor_{0};
  int shelf_height_ = 0;
};

}  // namespace engine
