#pragma once

#include "core/guide.h"
#include "engine/input/gestures.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"

namespace guide {

// Pinches and pans its parent's rectangle. It resists beyond the limits, and springs back.
class UIImageZoom : public Component {
 public:
  // How far a pan may pull the picture beyond its bounds.
  static constexpr float TranslationElasticityBorder = 100;
  // The scale's limits under the fingers, and at rest.
  static constexpr float MaxActiveZoom = 3, MinActiveZoom = 0.5f;
  static constexpr float MaxRealZoom = 2, MinRealZoom = 1;

  // The pager that holds the picture, where there is one; the zoom leaves it alone.
  Handle<ScrollView> PagerScroller;
  Handle<TransformGesture> ScaleGesture, TranslateGesture;
  // The gestures' own changes are taken as they come, in the parent's units.
  static constexpr float ScaleSensitivity = 0.25f, TranslateSensitivity = 1;
  static constexpr bool UseParentTransform = true;
  Handle<Rect> MyRT;
  bool Zooming = false, Translating = false;
  float CurrentScale = 1;
  // Positions are those of the picture's middle, wherever a pinch has put the pivot.
  Vec2 CurrentPos{0};
  Seconds ElasticTime = 0, ElasticDuration = 0.3f;
  bool ElasticOn = false;

  void Reset();

  void OnZoomBegan();
  void OnZoom();
  void OnZoomCompleted();
  void OnTranslateBegan();
  void OnTranslate();
  void OnTranslateCompleted();

  // Moves the pivot, and leaves the picture where it is.
  void SetNewCenterOfZoom(Vec2 point);
  static Box2 RectTransformToScreenSpace(const Rect& rect);
  // How much of a finger's movement the picture follows there.
  float CalculateTranslationFactor(Vec2 position) const;
  Vec2 CheckBounds(Vec2 delta, bool gestureActive) const;
  Vec2 CheckBoundsRelaxed(Vec2 delta) const { return CheckBounds(delta, true); }
  Vec2 CheckBoundsStrict(Vec2 delta) const { return CheckBounds(delta, false); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // How far the picture may lie off centre at rest.
  Vec2 Reach() const { return (CurrentScale - 1) * MyRT->size() / 2.0f; }
  Vec2 PivotToMiddle() const;
  Vec2 Position() const { return MyRT->anchored_position() + PivotToMiddle(); }
  void SetPosition(Vec2 position);
  void ShowScale(float scale) { MyRT->node().SetLocalScale({scale, scale, 0}); }
  void SpringBackIfReleased();
};

}  // namespace guide
