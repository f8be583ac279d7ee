/*
 * Moves the camera over time with routines that each do one frame's share and then wait. Turns
 * take their share from a timer and pivot on the point the camera aims at, while straight moves
 * pass through a single gate that lets one run at a time. Tilts have no such gate: a counter lets
 * only the newest one touch the camera. During a flight to or from the floor selector, tilts and
 * straight moves leave the camera alone but their clocks run on, so their callbacks still come.
 */
#include "engine/render/camera.h"
#include "map/camera/framing.h"
#include "map/camera/interpolators.h"
#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/floors/floor_transition.h"
#include "map/labels/user_annotation.h"

namespace guide {
namespace {

constexpr Seconds kTurnTime = 0.5f;
constexpr Seconds kPauseInSelector = 0.1f;
constexpr float kCentringMilliseconds = 200;
constexpr double kExerpPower = 10;

// Hands out a turn a frame's share at a time, easing out.
class TimedTurn {
 public:
  explicit TimedTurn(float degrees) : total_(degrees) {}

  bool done() const { return progress() >= 1; }
  float progress() const { return Clamp01(elapsed_ / kTurnTime); }
  // Returns the difference between the eased angle now and what was handed out before, so uneven
  // frames still add up to the whole turn. If the eased angle goes from 60 to 75, this share is
  // 15. A frame longer than kTurnTime hands out all that is left.
  float Advance() {
    elapsed_ += Time::Delta();
    const float reached = Interpolators::Sinerp(0.0f, total_, progress());
    return reached - std::exchange(turned_, reached);
  }

 private:
  float total_;
  float turned_ = 0;
  Seconds elapsed_ = 0;
};

// The turn that takes one of a rotation's Euler angles to `angle`.
float TurnToward(Quat rotation, int axis, float angle) {
  // Only the one angle is replaced, and the angle between the two rotations gives the size of the
  // turn. Going from 55 to 90 gives 35, and from 90 to 63 gives -27.
  Vec3 angles = EulerAngles(rotation);
  const float current = std::exchange(angles[axis], angle);
  return AngleBetween(rotation, Euler(angles)) * (angle < current ? -1 : 1);
}

}  // namespace

Routine Tarvelon_Camera::TransitionToFloor(int floor, Action finishedCallback) {
  return BringMapToFloor(this, floor, kPauseInSelector, false, std::move(finishedCallback));
}

float Tarvelon_Camera::PerspectiveAngle() const {
  return floorManager && floorManager->IsCurrentlyIndoors() ? INDOORS_X_ANGLE : OUTDOORS_X_ANGLE;
}

void Tarvelon_Camera::returnToPerspective(Action finishedCallback) {
  // In the selector the request is dropped together with its callback.
  if (FloorManager::FloorSelectorEnabled) return;
  StartRoutine(AnimateCameraXRotation(PerspectiveAngle(), std::move(finishedCallback)));
  isTopDownDetached = false;
}

void Tarvelon_Camera::enableTopDownDetatch(Action finishedCallback) {
  // When the view is already detached, neither the tilt nor the callback runs. The overload with a
  // point has no such check, so it can bring a new point to the centre of a detached view.
  if (std::exchange(isTopDownDetached, true)) return;
  StartRoutine(AnimateCameraXRotation(TOP_DOWN_X_ANGLE, std::move(finishedCallback)));
}

void Tarvelon_Camera::enableTopDownDetatch(Vec3 point, Action finishedCallback) {
  StartRoutine(
      AnimateCameraXRotationAndCenterOnPoint(TOP_DOWN_X_ANGLE, point, std::move(finishedCallback)));
  isTopDownDetached = true;
}

void Tarvelon_Camera::SetCameraYRotation(float angle, Action finishedCallback) {
  StartRoutine(AnimateCameraYRotation(angle, std::move(finishedCallback)));
}

void Tarvelon_Camera::SetCameraXRotation(float angle) {
  StopRoutine("AnimateCameraXRotation");
  StartRoutine(AnimateCameraXRotation(angle, nullptr), "AnimateCameraXRotation");
}

Routine Tarvelon_Camera::AnimateCameraXRotation(float angle, Action finishedCallback) {
  // Asked anew each frame, so the tilt follows a marker that moves. Without a marker the camera
  // tilts where it stands.
  const auto marker = [this] {
    return userAnnotation ? std::optional(userAnnotation->node().position()) : std::nullopt;
  };
  return Tilt(angle, marker, std::move(finishedCallback));
}

Routine Tarvelon_Camera::AnimateCameraXRotationAndCenterOnPoint(float angle, Vec3 point,
                                                                Action finishedCallback) {
  return Tilt(
      angle, [point] { return point; }, std::move(finishedCallback));
}

Routine Tarvelon_Camera::Tilt(float angle, std::function<std::optional<Vec3>()> centre,
                              Action finishedCallback) {
  // Any target but straight down counts as the way back, which keeps the camera's place and only
  // turns it.
  const bool reverse = std::abs(TOP_DOWN_X_ANGLE - angle) >= 1e-6f * TOP_DOWN_X_ANGLE;
  const Vec3 start = node().position();
  // With limits of 20 and 120 and a threshold of 0.2, this is 20 + 0.19 * 100 = 39.
  const float target_height =
      Lerp(RELATIVE_MIN_SCROLL, RELATIVE_MAX_SCROLL, Clamp01(POI_SWAP_ZOOM_THRESHOLD - 0.01f));
  const int own_tilt = ++newest_tilt_;

  for (TimedTurn turn(TurnToward(node().rotation(), 0, angle)); !turn.done();) {
    // Taken even when the camera may not be moved, so the tilt ends on time. Shares that fall in a
    // flight are lost, not made up later.
    const float step = turn.Advance();
    // The flight to the selector aims the camera itself.
    if (own_tilt == newest_tilt_ && !IsFlyingToOrFromSelector()) {
      if (const auto point = reverse ? std::nullopt : centre()) {
        const Vec3 above = GetPositionToCenterCameraOnTerrainPoint(*point, target_height);
        // Measured from the fixed start rather than the last position, so the final frame lands on
        // the centred place.
        node().SetPosition(Interpolators::Sinerp(start, above, turn.progress()));
        ZoomedTo(height());
      }
      // Comes after the shift, so that the pivot is the point aimed at from the new place.
      node().RotateAround(AimPoint(), node().right(), step);
    }
    if (userAnnotation)
      userAnnotation->FadeToGPSDot(reverse ? 1 - turn.progress() : turn.progress());
    co_await NextFrame();
  }
  // The callback runs before isTopDown is set. The compass routine that FinishEnteringFollowMe
  // starts from here therefore waits for the flag first.
  RunIfSet(finishedCallback);
  if (!reverse) isTopDown = true;
}

// Takes the short way round: from a yaw of 350 to 10 the difference of -340 becomes 20, so the
// turn is 20 degrees and not 340.
Routine Tarvelon_Camera::AnimateCameraYRotation(float angle, Action finishedCallback) {
  // Seen from above, a turn about the forward axis runs against the yaw.
  const float yaw_change = std::remainder(angle - node().euler_angles().y, 360.0f);
  for (TimedTurn turn(-yaw_change); !turn.done();) {
    node().RotateAround(AimPoint(), node().forward(), turn.Advance());
    co_await NextFrame();
  }
  RunIfSet(finishedCallback);
}

void Tarvelon_Camera::CenterOnPoint(Vec3 point, Action finishedCallback) {
  StartMove({.milliseconds = kCentringMilliseconds,
             .destination = GetPositionToCenterCameraOnTerrainPoint(point),
             .finishedCallback = std::move(finishedCallback)});
}

// The area is passed on as fractions of the screen: on a screen 1000 pixels wide, an edge at 250
// becomes 0.25. The present rotation is used, as the move itself does not turn the camera.
void Tarvelon_Camera::FramePoints(std::span<const Vec3> points, Box2 area, Action finishedCallback,
                                  std::span<const Vec3> around) {
  const Camera& lens = *Camera::Main();
  const Vec2 screen = Screen().size();
  const ViewShape view{node().rotation(), lens.field_of_view, lens.aspect()};
  StartMove({.milliseconds = kCentringMilliseconds,
             .destination = FramingPosition(node().position(), view, points, around,
                                            {area.min / screen, area.max / screen},
                                            RELATIVE_MIN_SCROLL, RELATIVE_MAX_SCROLL),
             .finishedCallback = std::move(finishedCallback)});
}

void Tarvelon_Camera::AnimateToZoomLevel(float zoomLevel) {
  const float target = Lerp(RELATIVE_MIN_SCROLL, RELATIVE_MAX_SCROLL, Clamp01(zoomLevel));
  StartMove(
      {.milliseconds = ANIMATED_ZOOM_DURATION_MS,
       .destination = node().position() - node().forward() * DistanceToXZPlaneAtHeight(target),
       .isZoom = true});
}

void Tarvelon_Camera::StartMove(Move move) {
  if (isAnimating && !currentAnimationIsInterruptible) return;
  StopMove();
  currentAnimationIsInterruptible = move.isInterruptible;
  isAnimating = true;
  current_move_ = StartRoutine(AnimateToPosition(std::move(move)));
}

void Tarvelon_Camera::StopMove() {
  current_move_.Stop();
  // A stopped routine does not reach the line that clears this flag, so it is cleared here.
  // Otherwise StartMove could refuse later moves.
  isAnimating = false;
}

Routine Tarvelon_Camera::AnimateToPosition(Move move) {
  const WallTime began = Time::Wall();
  const Vec3 start = node().position();
  float velocity = move.initialVelocity;
  for (float progress = 0; progress < 1;) {
    // Progress follows the wall clock, so slow frames take longer steps: 130 ms into a move of 650
    // ms is 0.2. A move without a duration arrives in its first frame.
    progress =
        move.milliseconds > 0 ? Clamp01(Time::MillisecondsSince(began) / move.milliseconds) : 1;
    Vec3 position = Interpolators::Sinerp(start, move.destination, progress);
    if (move.useExerp && move.usePhysics && move.direction) {
      // A thrown move goes on from where the camera is and ignores the destination; only the time
      // ends it. The velocity is in units per millisecond, so 0.01 over a frame of 0.016 s covers
      // 0.16 units.
      position = node().position() - *move.direction * velocity * Time::Delta() * 1000.0f;
      velocity =
          Interpolators::InverseExerp(0, move.initialVelocity, progress, move.velocityDamping);
    } else if (move.useExerp) {
      position = Interpolators::Exerp(start, move.destination, progress, kExerpPower);
    }
    if (!IsFlyingToOrFromSelector() && !FloorManager::FloorSelectorEnabled) {
      node().SetPosition(GetBoundaryConstrainedCameraPosition(position));
    }
    if (move.isZoom) ZoomedTo(height());
    co_await NextFrame();
  }
  // isAnimating is still set here, so a StartMove made in the callback is dropped unless this move
  // is interruptible.
  Guard([&move] { RunIfSet(move.finishedCallback); });
  isAnimating = false;
}

void Tarvelon_Camera::startZoomOutSequnce() {
  // Two of these at once would add up their speeds, so the earlier one is stopped.
  StopRoutine("ZoomOutCamera");
  StartRoutine(ZoomOutCamera(), "ZoomOutCamera");
}

Routine Tarvelon_Camera::ZoomOutCamera() {
  // The pace grows by 3% with each frame, from 0.5 to about 1 after 24 frames. The height is
  // tested before a step, so the last one may end above MAX_SCROLL.
  for (float pace = 0.5f; height() < MAX_SCROLL; pace *= 1.03f) {
    node().SetPosition(node().position() - node().forward() * ZOOM_SPEED * Time::Delta() * pace);
    ZoomedTo(height());
    co_await NextFrame();
  }
}

}  // namespace guide
