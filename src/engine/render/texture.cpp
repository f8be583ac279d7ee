/*
 * Holds a picture's pixels, counts the live textures and answers whether a picture is opaque. That
 * answer is kept with the revision it was found for; Edit raises the revision, so the next
 * opaque() scans again.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {
// Pictures are decoded on other threads too.
std::atomic<int> live_textures = 0;
}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : bitmap_(std::move(bitmap)), sampling_(sampling) {
  ++live_textures;
}

Texture::~Texture() { --live_textures; }

int Texture::live_count() { return live_textures; }

TexturePtr Texture::From(Bitmap bitmap) {
  return std::make_shared<Texture>(std::move(bitmap), Sampling{});
}

TexturePtr Texture::Filled(int width, int height, Color color) {
  return From(Bitmap(width, height, color));
}

TexturePtr Texture::Decode(std::string_view bytes, std::string* refusal) {
  auto bitmap = DecodePicture(bytes, refusal);
  return bitmap ? From(std::move(*bitmap)) : nullptr;
}

bool Texture::opaque() const {
  // The two revisions start at 1 and 0, so the first call scans too.
  if (std::exchange(opaque_revision_, revision_) == revision_) return opaque_;
  const std::vector<uint8_t>& pixels = bitmap_.pixels;
  // A picture without four channels, or without pixels, counts as not opaque.
  opaque_ = bitmap_.channels == 4 && !pixels.empty();
  for (size_t alpha = 3; opaque_ && alpha < pixels.size(); alpha += 4)
    opaque_ = pixels[alpha] == 255;
  return opaque_;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = Filled(1, 1, kWhite);
  return white;
}

}  // namespace engine
