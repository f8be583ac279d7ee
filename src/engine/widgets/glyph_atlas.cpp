/*
 * Packs glyphs from left to right on shelves, each as tall as its tallest glyph. Find looks an
 * entry up by its key and on a miss draws the glyph and has Pack place it. When no room is left,
 * Pack drops all entries and starts a new texture.
 */
#include "engine/widgets/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kSide = 1024;
// Blank pixels around each glyph, so that a turned one has smooth edges.
constexpr int kBorder = 1;
constexpr float kSizeStepsPerPixel = 4;
constexpr float kLargestPixelSize = 400;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(FontFace face, uint32_t id, float pixel_size, int shift) {
  // Rounded to quarters of a pixel so that near sizes share an entry: 12.3 gives 49 steps, drawn
  // at 12.25. The cap keeps the steps to 1600, within the key's 16 bits for them.
  const uint64_t steps = std::lround(std::min(pixel_size, kLargestPixelSize) * kSizeStepsPerPixel);
  const uint64_t key = uint64_t{id} << 32 | steps << 16 | static_cast<int>(face) << 8 | shift;
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry =
      Pack(RasterizeGlyph(face, id, steps / kSizeStepsPerPixel, shift / float{kShifts}));
  return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& glyph) {
  if (glyph.coverage.pixels.empty()) return {};
  const glm::ivec2 size = glm::ivec2(glyph.coverage.width, glyph.coverage.height) + 2 * kBorder;
  if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
  if (!texture_ || cursor_.y + size.y > kSide) {
    // A new texture instead of a wiped one leaves the old glyphs to whoever still holds it.
    texture_ = std::make_shared<Texture>(Bitmap::Coverage(kSide, kSide),
                                         Texture::Sampling{.mipmaps = false});
    entries_.clear();
    cursor_ = {0, 0};
    shelf_height_ = 0;
  }
  Stamp(glyph.coverage, texture_->Edit(), cursor_.x + kBorder, cursor_.y + kBorder);
  const Vec2 lower_left(glyph.left - kBorder, glyph.top + kBorder - size.y);
  // The lower edge of the box is the bitmap's last row, so uv_min has the larger v.
  const Entry entry{{lower_left, lower_left + Vec2(size)},
                    Vec2(cursor_.x, cursor_.y + size.y) / float{kSide},
                    Vec2(cursor_.x + size.x, cursor_.y) / float{kSide}};
  cursor_.x += size.x;
  shelf_height_ = std::max(shelf_height_, size.y);
  return entry;
}

}  // namespace engine
