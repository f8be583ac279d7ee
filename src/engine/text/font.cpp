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
// For what the text faces lack, tried in turn: Hebrew, Arabic, Chinese, Japanese and Korean, then
// emoji and other symbols. Each script comes in a regular and a bold file, the bold for the heavy
// faces.
constexpr std::array kFallbackFiles = {
    "truetype/noto/NotoSansHebrew-Regular.ttf",  "truetype/noto/NotoSansHebrew-Bold.ttf",
    "truetype/noto/NotoSansArabic-Regular.ttf",  "truetype/noto/NotoSansArabic-Bold.ttf",
    "opentype/noto/NotoSansCJK-Regular.ttc",     "opentype/noto/NotoSansCJK-Bold.ttc",
    "truetype/ancient-scripts/Symbola_hint.ttf",
};
constexpr std::array<std::pair<size_t, size_t>, 3> kScriptFallbacks = {{{0, 1}, {2, 3}, {4, 5}}};
constexpr size_t kSymbols = 6;
constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr float kFreeTypeUnitsPerPixel = 64;
// A shaped glyph's id carries the font of the chain that drew it, the face's own being 0, in its
// top byte.
constexpr int kFallbackShift = 24;
constexpr uint32_t kGlyphBits = (1u << kFallbackShift) - 1;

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
    if (!font.outlines && !Open(kFontFiles[static_cast<size_t>(face)], font)) {
      throw std::runtime_error(fmt::format("cannot read the font {}/{}", kFontFolder,
                                           kFontFiles[static_cast<size_t>(face)]));
    }
    return font;
  }

  // `face`, then the fonts that stand in where it has no glyph, best first. One whose file is
  // missing is left out.
  const std::vector<const Font*>& Chain(FontFace face) {
    std::vector<const Font*>& chain = chains_[static_cast<size_t>(face)];
    if (!chain.empty()) return chain;
    chain.push_back(&Get(face));
    if (face == FontFace::kIcons) return chain;
    const bool heavy =
        face == FontFace::kSemiBold || face == FontFace::kBold || face == FontFace::kBoldItalic;
    std::vector<size_t> files;
    for (const auto& [regular, bold] : kScriptFallbacks) files.push_back(heavy ? bold : regular);
    files.push_back(kSymbols);
    for (const size_t file : files) {
      Font& font = fallbacks_[file];
      if (font.outlines || Open(kFallbackFiles[file], font)) chain.push_back(&font);
    }
    return chain;
  }

 private:
  bool Open(std::string_view file, Font& font) {
    const auto path = fmt::format("{}/{}", kFontFolder, file);
    FT_Face outlines = nullptr;
    if (FT_New_Face(library_.get(), path.c_str(), 0, &outlines)) return false;
    font.outlines.reset(outlines);
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    font.shaper.reset(hb_font_create(tables.get()));
    return true;
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::array<Font, kFontFiles.size()> fonts_;
  std::array<Font, kFallbackFiles.size()> fallbacks_;
  std::array<std::vector<const Font*>, kFontFiles.size()> chains_;
};

FontLibrary& Library() {
  static FontLibrary library;
  return library;
}

// The font that a shaped glyph's id names, and the glyph's id in it.
std::pair<const Font*, uint32_t> FontOfGlyph(FontFace face, uint32_t id) {
  const std::vector<const Font*>& chain = Library().Chain(face);
  const uint32_t level = id >> kFallbackShift;
  if (level >= chain.size()) return {nullptr, 0};
  return {chain[level], id & kGlyphBits};
}

// Shapes the bytes [begin, end) of `text`, with the rest as context; clusters count from the start
// of `text`. The glyphs come in the text's order, whichever way it reads.
std::vector<ShapedGlyph> ShapeWith(const Font& font, uint32_t fallback, std::string_view text,
                                   size_t begin, size_t end, bool right_to_left) {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()),
                     static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer.get(), right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.shaper.get(), buffer.get(), nullptr, 0);
  if (right_to_left) hb_buffer_reverse(buffer.get());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = font.outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    const uint32_t id =
        infos[i].codepoint == 0 ? 0 : infos[i].codepoint | fallback << kFallbackShift;
    glyphs[i] = {id, infos[i].cluster, places[i].x_advance / em,
                 Vec2(places[i].x_offset, places[i].y_offset) / em};
  }
  return glyphs;
}

// Each stretch of characters that a font lacks goes to the next font of the chain; what the last
// lacks stays as its missing glyphs. A character counts as lacking when any glyph of its cluster
// is missing: a heart with its emoji selector is one cluster, the selector hidden and the heart
// missing, and the whole goes on.
void ShapeRange(std::vector<ShapedGlyph>& shaped, std::string_view text, size_t begin, size_t end,
                const std::vector<const Font*>& chain, uint32_t level, bool right_to_left) {
  std::vector<ShapedGlyph> glyphs =
      ShapeWith(*chain[level], level, text, begin, end, right_to_left);
  // Whether each glyph's cluster lacks something.
  std::vector<bool> lacking(glyphs.size());
  for (size_t i = 0; i < glyphs.size();) {
    size_t next = i;
    bool missing = false;
    for (; next < glyphs.size() && glyphs[next].cluster == glyphs[i].cluster; ++next) {
      missing = missing || glyphs[next].id == 0;
    }
    std::fill(lacking.begin() + i, lacking.begin() + next, missing);
    i = next;
  }
  for (size_t i = 0; i < glyphs.size();) {
    size_t next = i;
    while (next < glyphs.size() && lacking[next] == lacking[i]) ++next;
    const size_t stretch_end = next < glyphs.size() ? glyphs[next].cluster : end;
    if (!lacking[i] || level + 1 == chain.size() || stretch_end <= glyphs[i].cluster) {
      shaped.insert(shaped.end(), glyphs.begin() + i, glyphs.begin() + next);
    } else {
      ShapeRange(shaped, text, glyphs[i].cluster, stretch_end, chain, level + 1, right_to_left);
    }
    i = next;
  }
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

std::vector<ShapedGlyph> Shape(std::string_view text, FontFace face, bool right_to_left) {
  std::vector<ShapedGlyph> glyphs;
  ShapeRange(glyphs, text, 0, text.size(), Library().Chain(face), 0, right_to_left);
  return glyphs;
}

GlyphBitmap RasterizeGlyph(FontFace face, uint32_t id, float pixel_size, float shift) {
  const auto [font, glyph_id] = FontOfGlyph(face, id);
  if (!font) return {};
  FT_Face outlines = font->outlines.get();
  FT_Vector pen{std::lround(shift * kFreeTypeUnitsPerPixel), 0};
  FT_Set_Transform(outlines, nullptr, &pen);
  if (FT_Set_Char_Size(outlines, 0, std::lround(pixel_size * kFreeTypeUnitsPerPixel), 0, 0) ||
      FT_Load_Glyph(outlines, glyph_id, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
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
