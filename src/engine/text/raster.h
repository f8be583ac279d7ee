#pragma once

#include "engine/text/font.h"

namespace engine {

// The size of one line of plain text, in the units of `size`. Capitals are centred in its height.
Vec2 MeasureText(std::string_view text, FontFace face, float size);

// That line as coverage: MeasureText's size rounded up, and at least one pixel wide.
Bitmap RasterizeText(std::string_view text, FontFace face, float pixel_size);

// An icon of the icon font as square coverage; blank when there is none of that name.
Bitmap RasterizeIcon(std::string_view name, int pixel_size);

// The glyph of an icon, none when there is no icon of that name. It fills the em above the pen.
std::optional<uint32_t> FindIcon(std::string_view name);

}  // namespace engine
