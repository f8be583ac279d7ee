/*
 * Runs the life that all map labels share. Each frame LateUpdate calls the virtual Animate, which
 * sizes the label for its distance from the camera and eases its stick toward a target height.
 * When nothing was left to ease, the label goes idle and, if its bubble is showing, joins a list
 * that WakeLabelsOnShow empties. Visibility changes only set new targets, and a changed target
 * wakes the label to move there. Two small components at the end keep other objects at a constant
 * size or square to the camera.
 */
#include "map/labels/map_label.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/map_configurations.h"

namespace guide {
namespace {

// Labels go by a 31 degree field of view, whatever the camera has.
constexpr float kTanOfHalfTheView = 0.27732453f;
// A camera 110 units above the label gives a stick 20 units high.
constexpr float kCameraHeightsPerStick = 5.5f;
constexpr float kCloseEnough = 0.002f;

[[noreturn]] void NotImplemented() { throw std::logic_error("not implemented"); }

}  // namespace

void MapLabel::Awake() {
  floorManager = FloorManager::Instance;
  mainCam = floorManager ? floorManager->mainCam.get() : FindNode("Tarvelon_Camera");
  line = node().Find("line");
  if (line) lineRenderer = line->Get<LineRenderer>();
}

void MapLabel::Start() {
  screenSizeScaleCompensation = Screen().height / kReferenceScreenHeight;
  // Both ends start at the anchor, so the stick has no length yet. Animate writes to points[1], so
  // two points must exist before it runs.
  lineRenderer->points = {lineAnchor, lineAnchor};
}

void MapLabel::LateUpdate() {
  // Assumed at rest until Approach or StayAwake says otherwise during Animate. An override that
  // moves something by other means must call StayAwake, or the label falls asleep halfway.
  settled_ = true;
  Animate();
  if (!settled_) return;
  SetIdle(true);
  // Reading its place is what makes the next move known.
  node().world_matrix();
  // The exchange lists a label once, however often it comes to rest before the list is emptied.
  if (ShownBubble() && !std::exchange(listed_as_resting_, true))
    resting_on_show_.emplace_back(this);
}

// A label may have been destroyed while it was listed, hence the check. Clearing its flag lets it
// be listed again at its next rest.
void MapLabel::WakeLabelsOnShow() {
  for (MapLabel* label : resting_on_show_) {
    if (!label) continue;
    label->listed_as_resting_ = false;
    label->SetIdle(false);
  }
  resting_on_show_.clear();
}

// A concrete label must override these three. Animate needs the distance every frame and
// RefreshVisibilityOnFloor asks the other two, so the base versions throw.
bool MapLabel::ShouldAnimateIn() const { NotImplemented(); }
bool MapLabel::ShouldAnimateOut() const { NotImplemented(); }
float MapLabel::DistanceToLabel() const { NotImplemented(); }

// Without a floor manager every label shows. Otherwise a label with no floor is hidden while one
// floor is isolated, and the rest show only on the current floor with the floor selector off.
bool MapLabel::VisibleOnCurrentFloor() const {
  if (!floorManager) return true;
  if (Floor == kNoFloor && FloorManager::FloorIsIsolated) return false;
  return floorManager->currentFloor == Floor && !FloorManager::FloorSelectorEnabled;
}

// Takes only the height from the waypoint and keeps x and z. A label on the current floor that
// should not animate in still goes on to the test for animating out.
void MapLabel::RefreshVisibilityOnFloor() {
  if (!waypoint) return;
  if (VisibleOnCurrentFloor()) {
    Vec3 position = node().position();
    position.y = ExploreLogic::Instance->plotGPSPoint(*waypoint).y;
    if (!isHeightAnimationAllowed) position.y += MapConfigurations::getLabelHeightOffset();
    node().SetPosition(position);
    if (ShouldAnimateIn()) {
      AnimateIn();
      isActive = true;
      return;
    }
  }
  if (!ShouldAnimateOut()) return;
  AnimateOut();
  isActive = false;
}

// The view is 2 * distance * tan(half the angle) units high, and dividing by the screen's height
// gives units per pixel. At distance 100 that is 55.5 units; on a screen 1064 pixels high, with a
// compensation of 2, the scale is about 0.104 units per reference pixel.
void MapLabel::Animate() {
  const float scale =
      screenSizeScaleCompensation * 2 * DistanceToLabel() * kTanOfHalfTheView / Screen().height;
  currentScreenSpaceScaleFactor = {scale, scale, screenSizeScaleCompensation};
  if (isHeightAnimationAllowed) {
    // A negative target such as kAlignedToCamera is worked out anew each frame, so the stick
    // follows the camera's height.
    Approach(currentHeight,
             destinationHeight < 0 ? GetLineHeightAlignedToCamera() : destinationHeight);
  }
  lineRenderer->points[1] = {0, currentHeight, 0};
  lineRenderer->width = scale * LINE_WIDTH_CONSTANT_SCALE_FACTOR;
}

float MapLabel::GetLineHeightAlignedToCamera() const {
  if (FloorSelectorMode) return FloorSelectorLineHeight;
  return (mainCam->position().y - node().position().y) / kCameraHeightsPerStick;
}

// Setting the same target again leaves a sleeping label asleep.
void MapLabel::SetTarget(float& target, float value) {
  if (std::exchange(target, value) != value) SetIdle(false);
}

// Covers a share of the remaining gap, so a frame of 0.02 seconds closes a tenth of it: from 0
// toward 1 the value goes to 0.1, then 0.19. Such steps never quite arrive, so a gap under
// kCloseEnough is closed at once and the label can settle. The clamp keeps a long frame from
// overshooting.
void MapLabel::Approach(float& value, float target) {
  if (std::abs(target - value) < kCloseEnough) {
    value = target;
    return;
  }
  value = Lerp(value, target, Clamp01(Time::Delta() * ANIM_SPEED));
  settled_ = false;
}

// Uses the scale that MapLabel::Animate has just set, so an override must call the base Animate
// first.
void MapLabel::PoseBubble(Node& bubble, float size, float roll_degrees) const {
  const Quat facing = mainCam->rotation();
  // Labels themselves are never turned.
  bubble.SetLocalRotation(roll_degrees == 0 ? facing : facing * AngleAxis(roll_degrees, -kForward));
  bubble.SetLocalScale(Vec3(size * currentScreenSpaceScaleFactor.x));
}

float MapLabel::DistanceFromCamera(const Node& part) const {
  return glm::distance(mainCam->position(), part.position());
}

// Goes by the camera's real field of view, unlike the fixed angle in MapLabel::Animate.
float UnitsPerPixelAt(Vec3 point) {
  const Camera& camera = *Camera::Main();
  const float distance = glm::distance(camera.node().position(), point);
  return 2 * distance * std::tan(glm::radians(camera.field_of_view / 2)) / Screen().height;
}

// Multiplies the scale read in Awake rather than the current one, or the factor would pile up
// frame by frame.
void ConstantSizer::LateUpdate() {
  node().SetLocalScale(originalScale * UnitsPerPixelAt(node().position()) *
                       screenSizeScaleCompensation);
}

void FaceCameraAndHorizontallyAlign::LateUpdate() {
  const Node& camera = Camera::Main()->node();
  node().SetRotation(LookRotation(ReverseZ ? -camera.forward() : camera.forward(), camera.up()));
}

}  // namespace guide
