/*
 * Decodes PNG and JPEG bytes into RGBA bitmaps small enough to draw, and saves bitmaps as PNG.
 * `DecodePicture` checks the size that `ReadHeader` finds, lets SDL_image decode, converts through
 * `FromInks` or a blit, and halves the result until it fits. Pixels lie row after row without
 * padding, four bytes each, or one in a `Coverage` bitmap; the code that steps through them relies
 * on this.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <fmt/format.h>

#include <memory>

namespace engine {
namespace {

// What is read at all: a larger picture would take too much memory to decode.
constexpr uint32_t kLongestSide = 16384;
// At four bytes each these take 256 MB. A picture 16384 wide may thus be no more than 3906 high.
constexpr uint64_t kMostPixels = 64'000'000;
// What a phone can draw as one texture; a larger picture is halved until it fits.
constexpr int kLongestDrawnSide = 4096;
constexpr int kCmykChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  // Bytes past the end are left out rather than read, so a header cut short gives a smaller number
  // or 0. The bytes 01 2C give 300.
  for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

// What the header says, read before anything is allocated for a picture that lies about its size.
struct Header {
  glm::uvec2 size{0};
  // A JPEG of four channels: CMYK, or YCCK, which the decoder hands over as CMYK.
  bool cmyk = false;
  // Photo tools that write the Adobe marker store ink inverted, 255 for none.
  bool adobe = false;
};

std::optional<Header> ReadHeader(std::string_view bytes) {
  // IHDR is a PNG's first chunk: after 8 bytes of signature, 4 of length and 4 of type, the width
  // is at 16 and the height at 20.
  if (bytes.starts_with("\x89PNG") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
    return Header{.size = {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)}};
  }
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  Header header;
  // Walks a JPEG's segments from marker to marker. Each step moves forward by at least one byte,
  // and past the end `BigEndian` gives 0, so the walk ends on damaged data too.
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker == 0xEE && bytes.substr(std::min(at + 4, bytes.size()), 5) == "Adobe") {
      header.adobe = true;
    }
    // Frame headers are C0 to CF, but C4 and CC in that range hold coding tables.
    const bool is_frame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xCC;
    if (is_frame) {
      // After the marker come two bytes of length and one of precision, then the height, the width
      // and the number of channels.
      header.size = {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
      header.cmyk = BigEndian(bytes, at + 9, 1) == kCmykChannels;
      return header;
    }
    // These markers have no length to skip by, or start the scan, which must not come before the
    // frame.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // The length counts its own two bytes but not the marker's. A second FF is only padding, so
    // the walk moves on by one.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

// The decoder hands a four-channel JPEG over as its raw inks, which would show as a negative.
Bitmap FromInks(const SDL_Surface& inks, bool adobe) {
  Bitmap bitmap(inks.w, inks.h, kClear);
  for (int y = 0; y < inks.h; ++y) {
    // Decoded rows may be padded, so each is found by the pitch and not by the width.
    const uint8_t* in =
        static_cast<const uint8_t*>(inks.pixels) + static_cast<size_t>(y) * inks.pitch;
    uint8_t* out = &bitmap.pixels[static_cast<size_t>(y) * inks.w * 4];
    for (int x = 0; x < inks.w; ++x, in += 4, out += 4) {
      // What each ink leaves of the paper's white.
      const auto left = [&](int ink) { return adobe ? in[ink] : 255 - in[ink]; };
      for (int channel = 0; channel < 3; ++channel) {
        // Colored ink and black both dim the white: 200 and 100 left of 255 give 78. The 127
        // rounds to the nearest value.
        out[channel] = static_cast<uint8_t>((left(channel) * left(3) + 127) / 255);
      }
      out[3] = 255;
    }
  }
  return bitmap;
}

Surface SurfaceOver(const Bitmap& bitmap) {
  // Nothing is copied: the surface uses the bitmap's own four-channel pixels and must not outlive
  // them. The cast is needed because SDL takes no const pointer, though `SavePng` only reads.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()),
                                             bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// The half rounds instead of cutting off: 0.5 gives 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(size_t{4} * width * height) {
  // The pixels start zeroed, which already is `kClear`.
  if (fill == kClear || pixels.empty()) return;
  Set(0, 0, fill);
  // Each byte repeats the one four before it, which spreads the first pixel over the whole bitmap.
  for (size_t i = 4; i < pixels.size(); ++i) pixels[i] = pixels[i - 4];
}

Bitmap Bitmap::Coverage(int width, int height) {
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.channels = 1;
  bitmap.pixels.resize(static_cast<size_t>(width) * height);
  return bitmap;
}

Bitmap HalfSize(const Bitmap& from) {
  const int channels = from.channels;
  Bitmap to;
  // A side of 1 stays 1, so a long thin picture never shrinks to nothing. An odd side loses its
  // last row or column: 5 becomes 2.
  to.width = std::max(1, from.width / 2);
  to.height = std::max(1, from.height / 2);
  to.channels = channels;
  to.pixels.resize(static_cast<size_t>(to.width) * to.height * channels);
  const auto row = [&](int y) {
    return &from.pixels[static_cast<size_t>(std::min(y, from.height - 1)) * from.width * channels];
  };
  for (int y = 0; y < to.height; ++y) {
    const uint8_t *upper = row(2 * y), *lower = row(2 * y + 1);
    uint8_t* out = &to.pixels[static_cast<size_t>(y) * to.width * channels];
    for (int x = 0; x < to.width; ++x) {
      // The limit matters for a width of 1, where both samples are the same pixel; `row` does so
      // for the height.
      const int left = 2 * x * channels, right = std::min(2 * x + 1, from.width - 1) * channels;
      for (int k = 0; k < channels; ++k) {
        const int sum = upper[left + k] + upper[right + k] + lower[left + k] + lower[right + k];
        // Adding 2 rounds the mean of four: a sum of 10 gives 3.
        out[x * channels + k] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return to;
}

Color Bitmap::At(int x, int y) const {
  const uint8_t* p = &pixels.at((static_cast<size_t>(y) * width + x) * channels);
  // The single channel is coverage, so it reads as white of that opacity.
  if (channels == 1) return kWhite.WithAlpha(p[0] / 255.0f);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::Set(int x, int y, Color color) {
  uint8_t* p = &pixels.at((static_cast<size_t>(y) * width + x) * channels);
  // Alpha is the last channel, which in a one-channel bitmap is the only one; the color is then
  // dropped.
  p[channels - 1] = ToByte(color.a);
  if (channels == 1) return;
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
}

// A picture of 10000 × 6000 is within both limits and is halved twice, to 2500 × 1500. `refusal`
// is written only on failure and may be null.
std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string* refusal) {
  const auto refuse = [refusal](std::string why) -> std::optional<Bitmap> {
    if (refusal) *refusal = std::move(why);
    return std::nullopt;
  };
  const auto header = ReadHeader(bytes);
  if (!header) return refuse("it is no PNG or JPEG");
  const glm::uvec2 size = header->size;
  if (std::max(size.x, size.y) > kLongestSide || uint64_t{size.x} * size.y > kMostPixels) {
    return refuse(
        fmt::format("its {} × {} pixels are more than can be read: {} on a side, {} "
                    "million in all",
                    size.x, size.y, kLongestSide, kMostPixels / 1'000'000));
  }
  // The decoders are set up on first use, which must not happen in two threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  // The 1 has SDL_image close the stream, whether decoding succeeds or not.
  const Surface decoded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
      SDL_FreeSurface);
  if (!decoded || decoded->w == 0 || decoded->h == 0) {
    return refuse(fmt::format("it is damaged: {}", decoded ? "it has no pixels" : IMG_GetError()));
  }

  std::optional<Bitmap> bitmap;
  // `FromInks` reads four bytes per pixel, so the decoded surface must have them too, whatever the
  // header said.
  if (header->cmyk && decoded->format->BytesPerPixel == kCmykChannels) {
    bitmap = FromInks(*decoded, header->adobe);
  } else {
    bitmap.emplace(decoded->w, decoded->h, kClear);
    const Surface target = SurfaceOver(*bitmap);
    // Without this, a picture with alpha would be blended onto the clear bitmap instead of copied
    // with its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) {
      return refuse(fmt::format("its pixels cannot be converted: {}", SDL_GetError()));
    }
  }
  while (std::max(bitmap->width, bitmap->height) > kLongestDrawnSide) *bitmap = HalfSize(*bitmap);
  return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface = SurfaceOver(bitmap);
  // Creating the surface reads no pixels, so a one-channel bitmap is turned down before its buffer
  // is taken for four channels.
  return bitmap.channels == 4 && surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
