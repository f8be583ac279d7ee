#pragma once

#include <span>

#include "core/guide.h"
#include "ui/kit/style.h"

namespace engine {
class Collider;
class DepthOfField;
class Gesture;
class TapGesture;
class TransformGesture;
}  // namespace engine

namespace guide {

class FloorGroup;
class FloorManager;
class POI_Manager;
class ScreenSpaceInstructionalText;
class ScreenSpaceProgressBar;
class UserAnnotation;

// Drives the map's camera: gestures and taps, follow-me, and animated moves.
class Tarvelon_Camera : public Component {
 public:
  // Degrees below the horizon.
  static constexpr float TOP_DOWN_X_ANGLE = 90;
  static constexpr float OUTDOORS_X_ANGLE = 55;
  static constexpr float INDOORS_X_ANGLE = 63;

  static inline Handle<Tarvelon_Camera> Instance;
  // The same component, for the developer aids.
  static inline Handle<Tarvelon_Camera> self;
  // The height between MIN_SCROLL and MAX_SCROLL, 0 to 1.
  static inline float& ZOOM_PERCENT = SceneStatic(0.0f);
  static inline bool& isTopDown = SceneStatic(false);
  static inline bool& isTopDownDetached = SceneStatic(false);

  // How the developer buttons look.
  struct Skin {
    Color background = kWash;
    TextStyle text = kButtonText;
  };

  struct Move {
    float milliseconds = 0;
    Vec3 destination{0};
    bool isZoom = false;
    bool useExerp = false;
    bool isInterruptible = false;
    bool usePhysics = false;
    float initialVelocity = 0;
    float velocityDamping = 0;
    std::optional<Vec3> direction;
    Action finishedCallback;
  };

  void OnTap(TapGesture* sender);
  void OnTransformStart(TransformGesture* sender);
  void OnTransform(TransformGesture* sender);
  void OnTransformComplete(TransformGesture* sender);

  // Both give the zero vector when nothing is hit.
  Vec3 GroundHitLocation(bool useFloorSelectorCollider) const;
  Vec3 ScreenPointGroundCollisionLocation(Vec2 screenPoint) const;
  void UpdateRelativeScrolls();
  void ZoomedTo(float zoomHeight);
  void ClampCameraToHeightAlongLook(float heightValue);
  // Moves the camera to `pos` to look from there, and answers where it may really stand.
  Vec3 GetBoundaryConstrainedCameraPosition(Vec3 pos);
  Vec3 GetPositionToCenterCameraOnTerrainPoint(Vec3 p, std::optional<float> atHeight = {}) const;
  static float getZoneOverviewSwapThreshold() { return 100; }
  void UpdateBounds(Box2 rect) { bound = rect; }
  void RevertBounds() { bound = originalBound; }
  void EnableFloorSelectorEffect();
  void DisableFloorSelectorEffect();
  void startZoomOutSequnce();
  void transitionToFloorSelector();
  void transitionExterior();

  // The callback runs once follow-me is on, and never when entry is refused or abandoned.
  void enableFollowMeMode(Action callback = nullptr);
  void DisableFollowMeMode(bool returnToPerspective);
  void disableFollowMeMode();
  void resumeFollowMeMode();
  // A newer press has taken the map: an entry into follow-me under way stops where it is.
  void AbandonFollowMeEntry();
  void detatchFromFollowMeMode();
  bool IsUserOnTopOfCollider() const;

  Routine TransitionToFloor(int floor, Action finishedCallback);
  void returnToPerspective(Action finishedCallback = nullptr);
  void enableTopDownDetatch(Action finishedCallback);
  void enableTopDownDetatch(Vec3 point, Action finishedCallback);
  void SetCameraYRotation(float angle, Action finishedCallback);
  void SetCameraXRotation(float angle);
  void CenterOnPoint(Vec3 point, Action finishedCallback = nullptr);
  // Moves as CenterOnPoint does, to show every point inside `area` (screen pixels from the lower
  // left), as large as the height limits allow; the points `around` them too where the limits let
  // both show.
  void FramePoints(std::span<const Vec3> points, Box2 area, Action finishedCallback = nullptr,
                   std::span<const Vec3> around = {});
  void AnimateToZoomLevel(float zoomLevel);
  // Dropped, callback and all, while a move that is not interruptible runs.
  void StartMove(Move move);
  void StopMove();
  void ResetAnimationParams() { isAnimating = false; }
  void SetIsAnimatingTransition(bool value) { isAnimatingTransition = value; }
  bool IsAnimatingTransition() const { return isAnimatingTransition; }

  float ZOOM_SPEED = 20;
  // Heights above the ground that the camera looks at.
  float MIN_SCROLL = 0;
  float MAX_SCROLL = 0;
  float MAX_SCROLL_INDOORS = 100;
  // Follow-me looks down from just below this fraction of the way between the height limits.
  float POI_SWAP_ZOOM_THRESHOLD = 0.2f;
  float RELATIVE_MIN_SCROLL = 0, RELATIVE_MAX_SCROLL = 0;
  float ANIMATED_ZOOM_DURATION_MS = 650;
  Handle<DepthOfField> FloorSelectorEffect;
  Skin skin;
  Box2 bound, originalBound;
  Handle<Node> selfC;
  Handle<Collider> FloorSelectorCollider;
  Event<> OnFollowMeModeEnabled;
  // The circle, in x and z, that the camera's aim stays within.
  Vec2 bounds_center{0};
  float radius = 0;
  LayerMask groundMask = 0;
  Handle<UserAnnotation> userAnnotation;
  Handle<FloorManager> floorManager;
  Handle<POI_Manager> poiManager;
  Handle<ScreenSpaceInstructionalText> instructionalText;
  Handle<ScreenSpaceProgressBar> progressBar;
  // When the visitor's fingers last moved the map, by the game clock.
  std::optional<double> movedByHandAt;
  bool pinchStarted = false;
  bool isRotating = false;
  WallTime last_rotate_time;
  bool isAnimating = false;
  // The lock that keeps floor changes, gestures and follow-me out of each other's way.
  bool isAnimatingTransition = false;
  bool isFollowMeModeActive = false;
  Vec3 swipeStartPosition{0}, pinchStartPosition{0};
  Vec2 pinchStartScreenPosition{0};
  bool currentAnimationIsInterruptible = false;
  float floorViewZoomOutAccumulator = 0;
  float zoomAtStart = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  virtual void On_PinchStart(const TransformGesture& gesture);
  virtual void On_Pinch(const TransformGesture& gesture);

 private:
  void On_SwipeStart(const TransformGesture& gesture);
  void On_Swipe(const TransformGesture& gesture);
  void On_SwipeEnd();
  void On_TwistStart() { isRotating = true; }
  void On_Twist(const TransformGesture& gesture);
  void On_TwistEnd();
  void On_PinchEnd() { pinchStarted = false; }
  static bool IsOverUi(const Gesture& gesture);
  Vec3 AnchorUnder(Vec2 screenPoint) const;
  void DragTo(Vec3 position);
  void GrowZoomOut(float amount);
  void AllowAutoExpand();
  void TapInSelector(Vec2 point);
  bool TapOnLabel(Vec2 point);
  FloorGroup* NearestFloor(const std::function<float(const FloorGroup&)>& distance) const;
  void ScrollToFloor(const FloorGroup& group, Seconds duration);

  float height() const { return node().position().y; }
  // Like the two public queries, but past the edge of the surface its level goes on.
  Vec3 GroundAlong(const Ray& ray) const;
  Vec3 AimPoint() const;
  Vec3 GroundUnder(Vec2 screenPoint) const;
  float DistanceToXZPlaneAtHeight(float heightValue) const;
  bool IsFlyingToOrFromSelector() const;
  bool IsVisitorsFloorShown() const;
  // False for a floor that the model lacks: the way there would never end.
  bool CanShowVisitorsFloor() const;
  float PerspectiveAngle() const;
  void FinishEnteringFollowMe(const Action& callback);
  // True when the camera was following.
  bool LeaveFollowMe(bool returnToPerspective);

  Routine ZoomOutCamera();
  Routine AnimateToPosition(Move move);
  Routine AnimateCameraXRotation(float angle, Action finishedCallback);
  Routine AnimateCameraXRotationAndCenterOnPoint(float angle, Vec3 point, Action finishedCallback);
  Routine Tilt(float angle, std::function<std::optional<Vec3>()> centre, Action finishedCallback);
  Routine AnimateCameraYRotation(float angle, Action finishedCallback);
  Routine RotateToCompassHeading();

  RoutineHandle current_move_, compass_;
  // A swipe made during a flight, in screen pixels.
  struct Stroke {
    Vec2 from{0}, to{0};
  };
  std::optional<Stroke> early_swipe_;
  // Only the newest tilt moves the camera; two at once would turn it past the vertical.
  int newest_tilt_ = 0;
  // Only the newest entry into follow-me goes on after its floor change.
  int newest_entry_ = 0;
  std::optional<float> full_aperture_;
  Mat4 last_view_{0};
};

}  // namespace guide
