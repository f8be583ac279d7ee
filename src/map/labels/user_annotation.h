#pragma once

#include "engine/tween/tween.h"
#include "map/labels/map_label.h"

namespace guide {

// The visitor's own marker. It asks where they are every two seconds and glides there.
class UserAnnotation : public MapLabel {
 public:
  static inline Handle<UserAnnotation> Instance;

  bool ShouldAnimateIn() const override { return true; }
  bool ShouldAnimateOut() const override { return false; }
  void RefreshVisibilityOnFloor() override;
  void Animate() override;
  float DistanceToLabel() const override { return DistanceFromCamera(*arrow); }
  const Node* ShownBubble() const override;

  // Takes the newest reading's floor and waypoint at once, without moving.
  void forceUpdatePos();
  // Whether the visitor counts as on site: the newest reading says so, or it is a stray one far
  // away that the marker sits out after readings on site.
  bool HoldsVisitorOnSite() const;
  void Show();
  void Hide() { SetShown(false); }
  void EnableFloorSelectorMode() { SetFloorSelectorMode(true); }
  void DisableFloorSelectorMode() { SetFloorSelectorMode(false); }

  void StartFollowMeMode();
  void StopFollowMeMode();
  void EnableCone() { SetFadeTexture(followMeTexture); }
  void DisableCone() { SetFadeTexture(followMeDetachedTexture); }
  void RotateToCompassHeading();
  void FadeToGPSDot(float amount);

  // For a native host: "latitude,longitude" with an optional ",floor".
  void startUpdatingLocation(std::string_view text);
  void stopUpdatingLocation();
  void setUserLocationError(std::string_view metres);

  float ARROW_CONSTANT_SCALE_FACTOR = 30;
  Vec3 CurrentGPSPosition{0};
  bool followMeAnimating = false;
  // While set, readings do not change the floor.
  bool floor_lock = false;
  Handle<Node> marker, arrow;
  std::optional<int> previousFloor;
  TexturePtr defaultAnnotationTexture, followMeTexture, followMeDetachedTexture;
  // The usual head, the one for the floor selector, and whichever is in use.
  Handle<Drawable> MarkerRenderer, StandaredMarkerRenderer, CurrentMarkerRenderer;
  // Relative to its floor group.
  Vec3 LastPosition{0};
  Tween MoveTweener;

  // Where the marker stands once its glide has ended.
  Vec3 Destination() const { return MoveTweener.running() ? glide_end_ : node().position(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  Material& ArrowMaterial() const { return arrow->Require<Drawable>().material(); }
  void SetFadeTexture(const TexturePtr& texture) {
    ArrowMaterial().SetTexture("_FadeTex", texture);
  }
  void SetShown(bool shown);
  void SetFloorSelectorMode(bool on);
  void StartPolling();
  Routine PollLocation();
  void FollowReading();
  void MoveToReading();
  void FollowFloorChange();
  // Puts the marker where its glide was taking it.
  void FinishGlide();

  Vec3 glide_end_{0};
  // Readings off site since the last one on site.
  int strays_ = 0;
  bool holds_on_site_ = false;
};

}  // namespace guide
