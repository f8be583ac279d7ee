#include "engine/render/texture.h"

namespace engine {
namespace {
int live_textures = 0;
}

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

TexturePtr Texture::Decode(std::string_view bytes) {
  auto bitmap = DecodePicture(bytes);
  return bitmap ? From(std::move(*bitmap)) : nullptr;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = Filled(1, 1, kWhite);
  return white;
}

}  // namespace engine
