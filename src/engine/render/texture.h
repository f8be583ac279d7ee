#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture to draw with; texture coordinate (0, 0) is its top left. It needs no graphics context:
// the renderer uploads it when it is first drawn and frees its copy once the last holder lets go.
class Texture {
 public:
  struct Sampling {
    // Trilinear filtering when drawn smaller than it is.
    bool mipmaps = true;
    bool repeat = false;
  };

  Texture(Bitmap bitmap, Sampling sampling);
  Texture(const Texture&) = delete;
  ~Texture();

  static TexturePtr From(Bitmap bitmap);
  static TexturePtr Filled(int width, int height, Color color);
  // None when DecodePicture refuses the bytes, with the cause in `refusal`.
  static TexturePtr Decode(std::string_view bytes, std::string* refusal = nullptr);
  static const TexturePtr& White();
  static int live_count();

  int width() const { return bitmap_.width; }
  int height() const { return bitmap_.height; }
  float aspect() const { return static_cast<float>(width()) / height(); }
  Sampling sampling() const { return sampling_; }
  const Bitmap& bitmap() const { return bitmap_; }
  // The changed pixels are uploaded before the next drawing.
  Bitmap& Edit() {
    ++revision_;
    return bitmap_;
  }
  int revision() const { return revision_; }
  // Whether every pixel is fully opaque, so that nothing behind the picture shows through.
  bool opaque() const;

 private:
  Bitmap bitmap_;
  Sampling sampling_;
  int revision_ = 1;
  mutable int opaque_revision_ = 0;
  mutable bool opaque_ = false;
};

}  // namespace engine
