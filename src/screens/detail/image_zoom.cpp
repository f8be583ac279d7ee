/*
 * Turns pinch and pan gestures into a scale and a position for the parent's rectangle. Each
 * gesture handler stops a running spring, and when the last gesture ends Update eases the picture
 * back within its resting limits. Positions are kept for the picture's middle and converted
 * through the pivot, which a pinch moves.
 */
#include "screens/detail/image_zoom.h"

namespace guide {
namespace {

constexpr Vec2 kMiddle{0.5f};

float SmoothStep(float t) { return glm::smoothstep(0.0f, 1.0f, t); }

// It falls from 1 at a resting limit to 0 at the limit under the fingers.
float ZoomFactor(float scale) {
  using Zoom = UIImageZoom;
  // From 1 to 2 both quotients are at least 1, so the factor is 1. At 2.5 the second one gives
  // 0.5, and at 0.75 the first one does.
  return Clamp01(
      std::min((scale - Zoom::MinActiveZoom) / (Zoom::MinRealZoom - Zoom::MinActiveZoom),
               (Zoom::MaxActiveZoom - scale) / (Zoom::MaxActiveZoom - Zoom::MaxRealZoom)));
}

}  // namespace

void UIImageZoom::Awake() {
  EnableGestures();
  MyRT = Rect::Of(node()).parent();
  for (TransformGesture* gesture : node().GetAllInChildren<TransformGesture>()) {
    if (gesture->type == TransformGesture::Type::kTranslation) TranslateGesture = gesture;
    if (gesture->type == TransformGesture::Type::kScaling) ScaleGesture = gesture;
  }
  // Both gestures must be found by the loop above, as the handles are used from here on.
  ScaleGesture->started.Add(this, &UIImageZoom::OnZoomBegan);
  ScaleGesture->transformed.Add(this, &UIImageZoom::OnZoom);
  ScaleGesture->completed.Add(this, &UIImageZoom::OnZoomCompleted);
  TranslateGesture->started.Add(this, &UIImageZoom::OnTranslateBegan);
  TranslateGesture->transformed.Add(this, &UIImageZoom::OnTranslate);
  TranslateGesture->completed.Add(this, &UIImageZoom::OnTranslateCompleted);
}

void UIImageZoom::Reset() {
  // A spring still running would go on moving the picture after the reset.
  ElasticOn = false;
  CurrentScale = 1;
  // The scale goes before the position, because SetPosition reads it to allow for the pivot.
  ShowScale(1);
  SetPosition({0, 0});
}

Vec2 UIImageZoom::PivotToMiddle() const {
  // With the pivot at (0.25, 0.5), a size of 400 by 600 and a scale of 2, the middle lies 200 to
  // the right of the pivot.
  return (kMiddle - MyRT->pivot()) * MyRT->size() * Vec2(MyRT->node().local_scale());
}

void UIImageZoom::SetPosition(Vec2 position) {
  CurrentPos = position;
  MyRT->SetAnchoredPosition(position - PivotToMiddle());
}

Box2 UIImageZoom::RectTransformToScreenSpace(const Rect& rect) { return rect.ScreenBox(); }

void UIImageZoom::SetNewCenterOfZoom(Vec2 point) {
  // Read before the pivot moves, since Position depends on the pivot; writing it back afterwards
  // keeps the picture still.
  const Vec2 position = Position();
  MyRT->SetPivot(point);
  SetPosition(position);
}

void UIImageZoom::OnZoomBegan() {
  ElasticOn = false;
  Zooming = true;
  const Vec2 fingers = ScaleGesture->screen_position();
  const Box2 picture = RectTransformToScreenSpace(*MyRT);
  SetNewCenterOfZoom({Clamp01(fingers.x / Screen().size().x),
                      Clamp01((fingers.y - picture.min.y) / picture.size().y)});
}

void UIImageZoom::OnZoom() {
  const float now = MyRT->node().local_scale().x;
  const float wanted = now * ScaleGesture->deltaScale;
  // From 2, a pinch by 1.25 wants 2.5, where the factor is 0.5, so the picture grows to 2.25.
  const float scale = Lerp(now, wanted, ZoomFactor(wanted));
  if (!(scale > MinActiveZoom && scale < MaxActiveZoom)) return;
  CurrentScale = scale;
  ShowScale(scale);
}

void UIImageZoom::OnZoomCompleted() {
  Zooming = false;
  SetNewCenterOfZoom(kMiddle);
  CurrentPos = CheckBoundsStrict({0, 0});
  SpringBackIfReleased();
}

void UIImageZoom::OnTranslateBegan() {
  ElasticOn = false;
  Translating = true;
}

void UIImageZoom::OnTranslate() {
  const Vec2 pixels_per_unit = MyRT->parent()->node().world_scale();
  // The finger moves in pixels and the rectangle in its parent's units: 30 pixels at a world scale
  // of 3 are 10 units.
  const Vec2 pulled = TranslateGesture->deltaPosition / pixels_per_unit;
  SetPosition(CheckBoundsRelaxed(pulled * CalculateTranslationFactor(CurrentPos)));
}

void UIImageZoom::OnTranslateCompleted() {
  Translating = false;
  SpringBackIfReleased();
}

float UIImageZoom::CalculateTranslationFactor(Vec2 position) const {
  // With a reach of 200, a picture at 250 is 50 beyond, so it follows half of the movement; at 300
  // it follows none. Inside the reach the difference is negative and the clamp gives 1.
  const Vec2 beyond = glm::abs(position) - Reach();
  return Clamp01(1 - std::max(beyond.x, beyond.y) / TranslationElasticityBorder);
}

Vec2 UIImageZoom::CheckBounds(Vec2 delta, bool gestureActive) const {
  // Below a scale of 1 Reach turns negative and would upset the limits, so the picture belongs in
  // the middle.
  if (CurrentScale < MinRealZoom) return {0, 0};
  const Vec2 limit = Reach() + (gestureActive ? TranslationElasticityBorder : 0);
  // The result is a position, not a movement. For a width of 400 at a scale of 1.5 it stays within
  // 100 at rest and 200 under the fingers.
  return glm::clamp(Position() + delta, -limit, limit);
}

void UIImageZoom::SpringBackIfReleased() {
  // With a pinch and a pan at once, whichever ends last starts the spring.
  if (Zooming || Translating) return;
  ElasticOn = true;
  ElasticTime = 0;
}

void UIImageZoom::Update() {
  if (!ElasticOn) return;
  ElasticTime += Time::Delta();
  const float resting_scale = std::clamp(CurrentScale, MinRealZoom, MaxRealZoom);
  // On the last step the scale is set to its resting value and the progress is clamped to 1, so
  // both land exactly.
  ElasticOn = ElasticTime <= ElasticDuration;
  const float progress = SmoothStep(ElasticTime / ElasticDuration);
  CurrentScale =
      ElasticOn ? Lerp(CurrentScale, resting_scale, SmoothStep(progress)) : resting_scale;
  // CurrentScale and the node's scale must be up to date before the position, whose bounds and
  // pivot offset depend on them.
  ShowScale(CurrentScale);
  SetPosition(Lerp(CurrentPos, CheckBoundsStrict({0, 0}), progress));
}

}  // namespace guide
