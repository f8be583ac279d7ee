/*
 * Draws a rectangle as a textured or plain box, or as one icon glyph, and reports whether that box
 * hides what lies behind it. Paint takes the local bounds, lets FitPicture adjust the shape if
 * there is a texture, and hands the result to the Painter with the shadow ahead of the body.
 */
#include "engine/widgets/image.h"

#include "engine/text/raster.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

constexpr float kShadowOpacity = 0.2f;
// How far a shadow falls, as a share of its width.
constexpr float kShadowDrop = 0.2f;

void FitPicture(Painter::Shape& shape, Image::Fit fit, Vec2 focus) {
  const Vec2 picture(shape.texture->width(), shape.texture->height());
  const Vec2 ratios = shape.box.size() / picture;
  if (fit == Image::Fit::kInside) {
    const Vec2 half = picture * std::min(ratios.x, ratios.y) / 2.0f;
    shape.box = {shape.box.center() - half, shape.box.center() + half};
  } else if (fit == Image::Fit::kCover) {
    const Vec2 shown = ratios / std::max(ratios.x, ratios.y);
    // A 200 by 100 picture covering a 100 by 100 box gives ratios (0.5, 1), so half its width is
    // shown; a focus of 0.5 makes u run from 0.25 to 0.75. Rows count downwards in the texture,
    // hence the 1 - y.
    const Vec2 low = (1.0f - shown) * Vec2(Clamp01(focus.x), Clamp01(focus.y));
    shape.uv_min = {low.x, 1 - low.y};
    shape.uv_max = {low.x + shown.x, 1 - low.y - shown.y};
  }
}

}  // namespace

void Image::SetIcon(std::string_view name) {
  icon_ = FindIcon(name);
  // An unknown name has already cleared the previous icon when this throws.
  if (!icon_ && !name.empty()) throw std::invalid_argument(fmt::format("no icon \"{}\"", name));
}

bool Image::IsSolid() const {
  if (outline > 0) return false;
  // Only the placeholder's alpha counts here; Covers weighs opacity() separately.
  return texture ? fit != Fit::kInside : !icon_ && placeholder.value_or(kWhite).a == 1;
}

void Image::Paint(Painter& painter) {
  const Box2 box = rect().bounds();
  if (box.empty()) return;
  if (icon_ && !texture) {
    const float side = std::min(box.size().x, box.size().y);
    if (!painter.IsVisible(box)) return;
    return painter.AddGlyph(FontFace::kIcons, *icon_, side, box.center() - side / 2, color);
  }
  Painter::Shape shape{.box = box,
                       .color = texture ? color : placeholder.value_or(color),
                       .texture = texture,
                       .corner_radius = corner_radius,
                       .square_bottom = square_bottom,
                       .outline = outline};
  if (texture) FitPicture(shape, fit, focus);
  if (shadow > 0) {
    const Vec2 drop{0, square_bottom ? 0 : shadow * kShadowDrop};
    painter.AddShape({.box = {shape.box.min - drop, shape.box.max - drop},
                      .color = kBlack.WithAlpha(kShadowOpacity * shape.color.a),
                      .corner_radius = corner_radius,
                      .square_bottom = square_bottom,
                      .blur = shadow});
  }
  painter.AddShape(shape);
}

}  // namespace engine
