#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

// Pixels in memory, top row first: four bytes each (RGBA, straight alpha), or one (coverage).
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color fill);
  static Bitmap Coverage(int width, int height);

  // Coverage reads as white with that alpha.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;
};

// Half as wide and as high, rounding down but never below 1, each pixel the mean of the two by two
// above it: the next level of a mipmap chain.
Bitmap HalfSize(const Bitmap& bitmap);

// More than a picture of the most pixels that can be read takes even unpacked (64 million at 4
// bytes): one that comes from the web is refused at that size, before it fills the memory.
inline constexpr int64_t kMostPictureFileBytes = 320 * 1024 * 1024;

// PNG or JPEG, CMYK and YCCK ones in their true colours; one larger than a phone can draw is
// halved until it fits. None for anything else, for damaged data and for a size too large to read,
// with the cause in `refusal`.
std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string* refusal = nullptr);
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
