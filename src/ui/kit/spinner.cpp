/*
 * Draws a ring with a fading tail into a bitmap and shows it as a picture. The bitmap is made when
 * the scene system RingPicture is created, and the rings then share its texture, each with a tint
 * of its own. Ring gives the still picture; Spinner adds the LoadingIndicator that turns it.
 */
#include <numbers>

#include "ui/kit/kit.h"
#include "ui/loading_indicator.h"

namespace guide {
namespace {

// In pixels of the ring's picture.
constexpr int kSide = 128;
constexpr float kHalfStroke = 6;
// 64 - 6 - 2 = 56: the stroke's outer edge is at 62, which leaves 2 pixels clear for its soft rim.
constexpr float kRadius = kSide / 2 - kHalfStroke - 2;

// The head is at the right, and leads anticlockwise.
Bitmap DrawRing() {
  constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  // Full up to 5.5 pixels from the stroke's middle, half at 6 and nothing from 6.5 on, which
  // smooths the edge.
  const auto within_stroke = [](float distance) { return Clamp01(kHalfStroke + 0.5f - distance); };
  Bitmap ring(kSide, kSide, kWhite);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The pixel's middle, measured from the centre with y upwards: pixel (0, 0) is at (-63.5,
      // 63.5).
      const Vec2 at{x + 0.5f - kSide / 2, kSide / 2 - y - 0.5f};
      // The share of a turn from the right, anticlockwise: 0.25 at the top, 0.5 at the left.
      // `fract` brings the negative angles of the lower half to 0.5 and above, so the bottom gives
      // 0.75.
      const float strength = glm::fract(std::atan2(at.y, at.x) / kFullTurn);
      const float tail = strength * within_stroke(std::abs(glm::length(at) - kRadius));
      // A round cap where the tail jumps from full strength to none.
      const float head = within_stroke(glm::distance(at, Vec2(kRadius, 0)));
      ring.Set(x, y, kWhite.WithAlpha(std::max(tail, head)));
    }
  }
  return ring;
}

struct RingPicture : SceneSystem {
  TexturePtr texture = Texture::From(DrawRing());
};

}  // namespace

View Ring(View parent, float size) {
  const View ring = parent.Picture(Image::Fit::kInside).Named("Ring").Size(size, size);
  ring.Get<Image>().texture = Scene::System<RingPicture>().texture;
  return ring.Tint(kMuted).PassTouches();
}

View Spinner(View parent, float size) {
  const View ring = Ring(parent, size);
  // The indicator sits on the ring itself, so it is given its own rectangle to turn.
  return ring.Bind(ring.Add<LoadingIndicator>().Spinner);
}

}  // namespace guide
