/*
 * Shows a line of text as a quad textured with its raster. SetText only drops the mesh and the
 * measured size: a missing mesh tells PrepareFor to rasterise again, while the bounds come from
 * measuring alone and need no raster.
 */
#include "engine/render/text3d.h"

#include "engine/render/sketch.h"
#include "engine/text/raster.h"

namespace engine {
namespace {

constexpr float kPixelSize = 40;
// Around the text, in raster pixels.
const Vec2 kPlatePadding = glm::round(Vec2(0.5f, 0.16f) * kPixelSize);

Bitmap OnPlate(const Bitmap& text, Color plate, Color ink) {
  const Vec2 size = Vec2(text.width, text.height) + 2.0f * kPlatePadding;
  Sketch sketch(size, plate);
  // The radius asked for is too large on purpose: RoundedBox caps it to the shorter half side,
  // which rounds the ends fully. The 2 pixels left around the box give its soft edge room.
  sketch.RoundedBox(size / 2.0f, size / 2.0f - 2.0f, size.y, plate);
  sketch.Stamp(text, size / 2.0f, ink);
  return sketch.Take();
}

}  // namespace

Text3D::Text3D(FontFace face, float size) : face_(face), size_(size) {
  surfaces = {{nullptr, std::make_shared<Material>("Unlit/Transparent")}};
  material().double_sided = true;
}

void Text3D::SetText(std::string text) {
  text_ = std::move(text);
  surfaces[0].mesh = nullptr;
  measured_.reset();
}

Bounds Text3D::LocalBounds() const {
  if (!measured_) measured_ = MeasureText(text_, face_, size_);
  return AroundMiddle(*measured_);
}

Bounds Text3D::BoundsWith(std::string_view text) const {
  return AroundMiddle(MeasureText(text, face_, size_));
}

Bounds Text3D::AroundMiddle(Vec2 measured) const {
  Vec2 half = measured / 2.0f;
  // From raster pixels to the object's units: 20 pixels at font size 2 make 20 * 2 / 40 = 1.
  if (plate_) half += kPlatePadding * size_ / kPixelSize;
  return {Vec3(-half, 0), Vec3(half, 0)};
}

Mat4 Text3D::PrepareFor(const Camera&) {
  // Without text there may be no texture yet, and its size is read below.
  if (text_.empty()) return Mat4(1);
  TexturePtr& texture = material().main_texture;
  if (!surfaces[0].mesh) {
    Bitmap picture = RasterizeText(text_, face_, kPixelSize);
    texture = Texture::From(plate_ ? OnPlate(picture, plate_->first, plate_->second)
                                   : std::move(picture));
    surfaces[0].mesh = Mesh::Quad();
  }
  Mat4 placement = node().world_matrix();
  placement[0] *= texture->width() * size_ / kPixelSize;
  placement[1] *= texture->height() * size_ / kPixelSize;
  return placement;
}

}  // namespace engine
