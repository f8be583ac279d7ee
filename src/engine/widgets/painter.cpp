/*
 * Turns one graphic at a time into screen quads. Draw stores the inherited state and empties the
 * buffers, then Paint calls back into AddShape and AddGlyph, which read that state. Each adds four
 * vertices and one texture, and Draw relies on that pairing when it passes the quads on. Mesh
 * effects run in between, so they see the vertices before tint and fading are applied.
 */
#include "engine/widgets/painter.h"

#include "engine/widgets/glyph_atlas.h"

namespace engine {
namespace {

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

Vec2 Rounded(Vec2 pixel) { return glm::floor(pixel + 0.5f); }

}  // namespace

void Painter::Draw(Graphic& graphic, const Inherited& state) {
  // A placement without area is skipped here, because AddShape and AddGlyph divide by its scale.
  if (graphic.opacity() <= 0 || glm::determinant(state.placement.axes) == 0) return;
  state_ = state;
  vertices_.clear();
  textures_.clear();
  graphic.Paint(*this);
  for (Widget* widget : graphic.rect().widgets()) {
    if (auto* effect = dynamic_cast<MeshEffect*>(widget)) effect->ModifyMesh(vertices_);
  }
  const Color tint = graphic.tint * kWhite.WithAlpha(graphic.fade_alpha * state.alpha);
  for (size_t quad = 0; quad < textures_.size(); ++quad) {
    std::array<OverlayVertex, 4> corners;
    std::copy_n(vertices_.begin() + quad * corners.size(), corners.size(), corners.begin());
    for (OverlayVertex& corner : corners) corner.color = corner.color * tint;
    list_.AddQuad(corners, textures_[quad], state.clip);
  }
}

bool Painter::IsVisible(const Box2& box) const {
  return !state_.placement.Around(box).Intersection(state_.clip).empty();
}

void Painter::AddShape(const Shape& shape) {
  if (shape.box.empty() || !IsVisible({shape.box.min - shape.blur, shape.box.max + shape.blur})) {
    return;
  }
  const Placement& placement = state_.placement;
  const Vec2 scale = placement.scale();
  Vec2 middle = placement.ToScreen(shape.box.center());
  Vec2 half = shape.box.size() * scale / 2.0f;
  if (placement.upright()) {
    // Whole pixels keep edges and hairlines crisp, and leave no seam between neighbours.
    const Vec2 low = Rounded(middle - half);
    // A line from 10.1 to 10.4 would round to nothing; the minimum of one pixel makes it 10 to 11.
    const Vec2 high = glm::max(Rounded(middle + half), low + 1.0f);
    middle = (low + high) / 2.0f;
    half = (high - low) / 2.0f;
  }
  // An oversized radius shrinks to half the shorter side, so Image::kRound on a box of 200 by 80
  // pixels gives 40 and a capsule.
  const float radius = std::min({shape.corner_radius * scale.x, half.x, half.y});
  const float softness = std::max(1.0f, shape.blur * scale.x);
  const bool soft_edged = radius > 0 || shape.blur > 0 || shape.outline > 0 || !placement.upright();
  // The quad reaches past the box so that the soft edge has pixels to fade out in. A plain upright
  // box already ends on whole pixels and needs no margin.
  const Vec2 reach = half + (soft_edged ? softness : 0);
  // A square bottom is the rounded box made longer, with the quad stopping short of its end.
  const Vec2 extension{0, shape.square_bottom ? radius : 0};
  const glm::mat2 turn(placement.axes[0] / scale.x, placement.axes[1] / scale.y);
  for (const Vec2 corner : kCorners) {
    Vec2 offset = (corner * 2.0f - 1.0f) * reach;
    if (shape.square_bottom) offset.y = std::max(offset.y, -half.y);
    OverlayVertex vertex{middle + turn * offset,
                         glm::mix(shape.uv_min, shape.uv_max, offset / half / 2.0f + 0.5f),
                         shape.color};
    if (soft_edged) {
      vertex.in_box = offset + extension;
      vertex.box_half_size = half + extension;
      vertex.corner_radius = radius;
      vertex.outline = shape.outline * scale.x;
      vertex.softness = softness;
    }
    vertices_.push_back(vertex);
  }
  textures_.push_back(shape.texture);
}

void Painter::AddGlyph(FontFace face, uint32_t id, float size, Vec2 pen, Color color) {
  const Placement& placement = state_.placement;
  const float scale = placement.scale().y;
  Vec2 origin = placement.ToScreen(pen);
  int shift = 0;
  if (placement.upright()) {
    if (face != FontFace::kIcons) {
      // The part of a pixel lost by the floor below selects a glyph variant drawn with that shift,
      // so letter spacing stays even. Icons are simply rounded to the nearest pixel.
      shift = static_cast<int>(glm::fract(origin.x) * GlyphAtlas::kShifts) % GlyphAtlas::kShifts;
      origin.x = std::floor(origin.x);
    }
    origin = Rounded(origin);
  }
  auto& atlas = Scene::System<GlyphAtlas>();
  const GlyphAtlas::Entry glyph = atlas.Find(face, id, size * scale, shift);
  // Leaving before either list is touched keeps vertices and textures in step.
  if (glyph.box.empty()) return;
  for (const Vec2 corner : kCorners) {
    // The atlas box is in pixels, while the axes expect local units, hence the division by the
    // scale.
    const Vec2 offset = glm::mix(glyph.box.min, glyph.box.max, corner) / scale;
    vertices_.push_back(
        {origin + placement.axes * offset, glm::mix(glyph.uv_min, glyph.uv_max, corner), color});
  }
  textures_.push_back(atlas.texture());
}

}  // namespace engine
