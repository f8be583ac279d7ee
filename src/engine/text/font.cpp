#include "engine/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include <array>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// By FontFace, under kFontFolder.
constexpr std::array kFontFiles = {
    "opentype/inter/Inter-Regular.otf",
    "opentype/inter/Inter-Medium.otf",
    "opentype/inter/Inter-SemiBold.otf",
    "opentype/inter/Inter-Bold.otf",
    "opentype/inter/Inter-Italic.otf",
    "opentype/inter/Inter-BoldItalic.otf",
    "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr float kFreeTypeUnitsPerPixel = 64;

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// A font file, opened for the rasteriser and for the shaper.
struct Font {
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

// Opens each font when it is first used.
class FontLibrary {
 public:
  FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    library_.reset(library);
  }

  const Font& Get(FontFace face) {
    Font& font = fonts_[static_cast<size_t>(face)];
    if (font.outlines) return font;
    const auto path = fmt::format("{}/{}", kFontFolder, kFontFiles[static_cast<size_t>(face)]);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library_.get(), path.c_str(), 0, &outlines)) {
      throw std::runtime_error("cannot read the font " + path);
    }
    font.outlines.reset(outlines);
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    font.shaper.reset(hb_font_create(tables.get()));
    return font;
  }

 private:
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::array<Font, kFontFiles.size()> fonts_;
};

const Font& FontOf(FontFace face) {
  static FontLibrary library;
  return library.Get(face);
}

}  // namespace

FontFace Emphasized(FontFace face, bool bold, bool italic) {
  if (face == FontFace::kIcons) return face;
  if (!italic && face != FontFace::kItalic && face != FontFace::kBoldItalic) {
    return bold ? FontFace::kBold : face;
  }
  const bool heavy = face == FontFace::kSemiBold || face == FontFace::kBold;
  return bold || heavy || face == FontFace::kBoldItalic ? FontFace::kBoldItalic : FontFace::kItalic;
}

std::vector<ShapedGlyph> Shape(std::string_view text, FontFace face) {
  const Font& font = FontOf(face);
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = font.outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                 Vec2(places[i].x_offset, places[i].y_offset) / em};
  }
  return glyphs;
}

GlyphBitmap RasterizeGlyph(FontFace face, uint32_t id, float pixel_size, float shift) {
  FT_Face outlines = FontOf(face).outlines.get();
  FT_Vector pen{std::lround(shift * kFreeTypeUnitsPerPixel), 0};
  FT_Set_Transform(outlines, nullptr, &pen);
  if (FT_Set_Char_Size(outlines, 0, std::lround(pixel_size * kFreeTypeUnitsPerPixel), 0, 0) ||
      FT_Load_Glyph(outlines, id, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
    return {};
  }
  const FT_Bitmap& drawn = outlines->glyph->bitmap;
  GlyphBitmap glyph{Bitmap::Coverage(drawn.width, drawn.rows), outlines->glyph->bitmap_left,
                    outlines->glyph->bitmap_top};
  for (unsigned row = 0; row < drawn.rows; ++row) {
    std::copy_n(drawn.buffer + row * drawn.pitch, drawn.width,
                glyph.coverage.pixels.begin() + row * drawn.width);
  }
  return glyph;
}

void Stamp(const Bitmap& coverage, Bitmap& target, int x, int y) {
  const int rows = std::min(coverage.height, target.height - y);
  const int columns = std::min(coverage.width, target.width - x);
  for (int row = std::max(0, -y); row < rows; ++row) {
    for (int column = std::max(0, -x); column < columns; ++column) {
      uint8_t& pixel = target.pixels[(y + row) * target.width + x + column];
      pixel = std::min(255, pixel + coverage.pixels[row * coverage.width + column]);
    }
  }
}

}  // namespace engine
