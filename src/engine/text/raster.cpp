/*
 * Shapes text at size 1 and scales the lengths afterwards, so that measuring and drawing agree on
 * the width. RasterizeText stamps glyph by glyph along a pen, while icons skip the layout and are
 * shaped by name.
 */
#include "engine/text/raster.h"

#include "engine/text/paragraph.h"

namespace engine {
namespace {

// In the order they are drawn from the left, right-to-left runs turned round; lengths in ems.
std::vector<Paragraph::Glyph> DrawnGlyphs(std::string_view text, FontFace face) {
  std::vector<Paragraph::Glyph> glyphs;
  const Paragraph line(PlainText(std::string(text)), TextStyle{.face = face, .size = 1});
  for (const Paragraph::Line& part : line.Wrap(kInfinity)) {
    glyphs.insert(glyphs.end(), part.glyphs.begin(), part.glyphs.end());
  }
  return glyphs;
}

}  // namespace

Vec2 MeasureText(std::string_view text, FontFace face, float size) {
  float width = 0;
  for (const Paragraph::Glyph& glyph : DrawnGlyphs(text, face)) width += glyph.advance;
  return Vec2(width, kNaturalLineHeight) * size;
}

Bitmap RasterizeText(std::string_view text, FontFace face, float pixel_size) {
  const glm::ivec2 size = glm::max(glm::ceil(MeasureText(text, face, pixel_size)), 1.0f);
  Bitmap line = Bitmap::Coverage(size.x, size.y);
  // Rows count downwards: in 20 rows, capitals 10 pixels tall stand on 15 and leave 5 above and
  // below.
  const float baseline = (size.y + kCapHeight * pixel_size) / 2;
  float pen = 0;
  for (const Paragraph::Glyph& shaped : DrawnGlyphs(text, face)) {
    // The whole pixels place the bitmap and the fraction is drawn into it. Floor and fract agree
    // below zero too: -0.25 becomes pixel -1 and 0.75.
    const float x = (pen + shaped.offset.x) * pixel_size;
    const GlyphBitmap glyph = RasterizeGlyph(shaped.face, shaped.id, pixel_size, glm::fract(x));
    Stamp(glyph.coverage, line, static_cast<int>(std::floor(x)) + glyph.left,
          std::lround(baseline - shaped.offset.y * pixel_size) - glyph.top);
    pen += shaped.advance;
  }
  return line;
}

std::optional<uint32_t> FindIcon(std::string_view name) {
  const auto glyphs = Shape(name, FontFace::kIcons);
  // A name counts as an icon only when the font turns all of it into one glyph.
  if (glyphs.size() != 1) return {};
  return glyphs[0].id;
}

Bitmap RasterizeIcon(std::string_view name, int pixel_size) {
  Bitmap icon = Bitmap::Coverage(pixel_size, pixel_size);
  if (const auto id = FindIcon(name)) {
    const GlyphBitmap glyph = RasterizeGlyph(FontFace::kIcons, *id, pixel_size);
    Stamp(glyph.coverage, icon, glyph.left, pixel_size - glyph.top);
  }
  return icon;
}

}  // namespace engine
