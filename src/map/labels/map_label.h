#pragma once

#include "core/guide.h"
#include "engine/render/drawable.h"
#include "model/gps_waypoint.h"

namespace guide {

class FloorManager;

// Labels are sized as on a screen this many pixels high.
inline constexpr float kReferenceScreenHeight = 532;

// Anything that marks a place on the map at a constant size on screen.
// A label that has come to rest sleeps until it is changed or moved, or the camera moves.
class MapLabel : public Component {
 public:
  static constexpr float ANIM_SPEED = 5;  // per second
  static constexpr float LINE_WIDTH_CONSTANT_SCALE_FACTOR = 1.5f;
  // As a stick height: in proportion to the camera's height.
  static constexpr float kAlignedToCamera = -1;

  static void WakeLabelsOnShow();

  virtual bool ShouldAnimateIn() const;
  virtual bool ShouldAnimateOut() const;
  virtual bool VisibleOnCurrentFloor() const;
  virtual void RefreshVisibilityOnFloor();
  virtual void Animate();
  virtual void AnimateIn() { SetStickTarget(kAlignedToCamera); }
  virtual void AnimateOut() { SetStickTarget(0); }
  virtual float DistanceToLabel() const;
  float GetLineHeightAlignedToCamera() const;

  // The round part that a visitor sees and taps; none while it is away.
  virtual const Node* ShownBubble() const { return nullptr; }

  std::string title;
  int poi_id = 0;
  std::optional<GPSWaypoint> waypoint;
  bool isSelected = false;
  int Floor = kNoFloor;
  float screenSizeScaleCompensation = 1;
  // x and y are scene units per reference pixel at the label's distance.
  Vec3 currentScreenSpaceScaleFactor{0};
  bool isHeightAnimationAllowed = false;
  Handle<Node> line;
  Handle<LineRenderer> lineRenderer;
  Vec3 lineAnchor{0};
  Handle<Node> mainCam;
  Vec3 waypointPosition{0};
  float currentHeight = 20;
  float destinationHeight = 0;
  bool isExpanded = false;
  bool isActive = false;
  Handle<FloorManager> floorManager;
  bool FloorSelectorMode = false;
  float FloorSelectorLineHeight = 60;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() final;
  void OnMoved() override { SetIdle(false); }

  // Sets a value that Animate heads for.
  void SetTarget(float& target, float value);
  void SetStickTarget(float height) { SetTarget(destinationHeight, height); }
  void StayAwake() { settled_ = false; }
  // One frame's step of `value` toward `target`.
  void Approach(float& value, float target);
  // Sizes a bubble in reference pixels and turns it to the camera.
  void PoseBubble(Node& bubble, float size, float roll_degrees = 0) const;
  float DistanceFromCamera(const Node& part) const;
  bool HasLeftTheFloor() const { return mainCam && !VisibleOnCurrentFloor(); }

 private:
  static inline auto& resting_on_show_ = SceneStatic<std::vector<Handle<MapLabel>>>();

  bool settled_ = false;
  bool listed_as_resting_ = false;
};

// Keeps its object at a constant size on screen.
class ConstantSizer : public Component {
 public:
  Vec3 originalScale{1};
  float screenSizeScaleCompensation = 1;

 protected:
  void Awake() override { originalScale = node().local_scale(); }
  void Start() override { screenSizeScaleCompensation = Screen().height / kReferenceScreenHeight; }
  void LateUpdate() override;
};

// Keeps its object square to the camera.
class FaceCameraAndHorizontallyAlign : public Component {
 public:
  bool ReverseZ = false;

 protected:
  void LateUpdate() override;
};

// How many scene units one pixel covers at that point, seen through the main camera.
float UnitsPerPixelAt(Vec3 point);

}  // namespace guide
