#pragma once

#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

enum class FontFace { kRegular, kMedium, kSemiBold, kBold, kItalic, kBoldItalic, kIcons };

// The text faces' proportions, in ems.
inline constexpr float kCapHeight = 0.727f;
inline constexpr float kNaturalLineHeight = 1.25f;

// The face that bold or italic markup turns `face` into.
FontFace Emphasized(FontFace face, bool bold, bool italic);

// One glyph of a shaped run. Lengths are in ems, y up.
struct ShapedGlyph {
  uint32_t id = 0;
  // The byte of the text at which its character starts.
  uint32_t cluster = 0;
  float advance = 0;
  Vec2 offset{0};
};

// In the text's order; a right-to-left run is shaped as it reads, so that Arabic joins. Characters
// that only steer others (joiners, variation selectors, direction marks) give a glyph that draws
// nothing and takes no room. In the icon face a name such as "elevator" gives one glyph.
std::vector<ShapedGlyph> Shape(std::string_view text, FontFace face, bool right_to_left = false);

// A glyph's coverage; its top left corner lies `left` and `top` pixels from the pen, y up.
struct GlyphBitmap {
  Bitmap coverage;
  int left = 0;
  int top = 0;
};

// `shift` is the part of a pixel by which the pen stands to the right.
GlyphBitmap RasterizeGlyph(FontFace face, uint32_t id, float pixel_size, float shift = 0);

// Adds coverage to `target` with its top left at (x, y); what falls outside is dropped.
void Stamp(const Bitmap& coverage, Bitmap& target, int x, int y);

}  // namespace engine
