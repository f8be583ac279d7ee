/*
 * Runs a round button in the scene that faces the camera, scales with the zoom and pulses while it
 * is shown. A tap starts the press movement, turns the arrow and then runs the delegate that an
 * effect has set. Update compares the zoom with a threshold and fades the button in or out when it
 * crosses it, with iconActive recording which state was last begun.
 */
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "map/camera/map_camera.h"
#include "map/effects/removable.h"

namespace guide {
namespace {

constexpr float kSmallestZoom = 0.15f;
constexpr Seconds kPressTime = 0.15f;
constexpr Vec3 kPressedBy{-3, -3, 3};
constexpr float kArrowDegreesPerSecond = 200;
constexpr float kPulse = 0.15f;
constexpr float kPulseFade = 0.85f;
constexpr Seconds kFadeTime = 0.5f;

}  // namespace

Removable_Trigger& Removable_Trigger::Find() {
  return Handle(FindNode("Removable Trigger"))->Require<Removable_Trigger>();
}

void Removable_Trigger::Awake() {
  node().Add<TapGesture>().tapped.Add(this, &Removable_Trigger::OnTap);
}

void Removable_Trigger::Start() {
  cam = Camera::Main();
  restScale = node().local_scale();
  restPosition = node().local_position();
  outerRing = node().child(1);
  hover(true);
}

// The grounds that hold the button are put away indoors, which stops its routines.
void Removable_Trigger::OnEnable() {
  // outerRing is empty until Start has run, and Start begins the first pulse itself.
  if (outerRing && iconActive) hover(true);
}

void Removable_Trigger::Update() {
  if (cam) node().LookAt(cam->node().position());
  const float zoom = Tarvelon_Camera::ZOOM_PERCENT;
  // Below a zoom of 0.15 the button stops shrinking: 0.1 gives 0.3 of the rest scale, 0.5 gives
  // the rest scale itself.
  node().SetLocalScale(restScale * std::max(zoom, kSmallestZoom) * 2.0f);

  const bool wanted = zoom < Tarvelon_Camera::getZoneOverviewSwapThreshold();
  // FadeCircles sets iconActive as its first act, which keeps later frames from starting the same
  // fade again.
  if (wanted == iconActive) return;
  StartRoutine(FadeCircles(wanted), wanted ? "showRemovableTrigger" : "hideRemovableTrigger");
  hover(wanted);
}

void Removable_Trigger::OnTap() {
  Log("Touched 3D Removable: {}", node().name());
  StartRoutine(Press());
  rotate();
  RunIfSet(mDelegate);
}

void Removable_Trigger::hover(bool on) {
  StopRoutine("hoverAnimation");
  if (on) StartRoutine(hoverAnimation(), "hoverAnimation");
}

void Removable_Trigger::rotate() {
  facingUp = !facingUp;
  StopRoutine("rotateClockwise");
  StartRoutine(TurnArrowTo(facingUp ? 180 : 360), "rotateClockwise");
}

Routine Removable_Trigger::Press() {
  const Vec3 rest = node().local_scale();
  for (Seconds elapsed = 0; elapsed < 2 * kPressTime; elapsed += Time::Delta()) {
    // The factor rises from 0 to 1 at 0.15 s and falls back by 0.3 s; at 0.075 s half of
    // kPressedBy is added.
    node().SetLocalScale(rest + kPressedBy * (1 - std::abs(elapsed / kPressTime - 1)));
    co_await NextFrame();
  }
}

Routine Removable_Trigger::TurnArrowTo(float target) {
  Node& arrow = node().child(0);
  Vec3 angles = EulerAngles(arrow.local_rotation());
  while (angles.z != target) {
    // Gives the shorter way round, between -180 and 180. An arrow caught at 100 on its way to 180
    // goes back through 0 when the target becomes 360. The last step assigns the target itself, so
    // the exact comparison in the loop can end.
    const float left = std::remainder(target - angles.z, 360.0f);
    const float step = kArrowDegreesPerSecond * Time::Delta();
    angles.z = std::abs(left) <= step ? target : angles.z + std::copysign(step, left);
    arrow.SetLocalRotation(Euler(angles));
    co_await NextFrame();
  }
}

Routine Removable_Trigger::hoverAnimation() {
  for (;;) {
    // At full swell the ring is 1.15 times its size with an alpha of 0.15.
    const float swell = std::abs(static_cast<float>(std::sin(Time::Now())));
    outerRing->SetLocalScale(Vec3(1 + kPulse * swell));
    SetAlpha(*outerRing, 1 - kPulseFade * swell);
    co_await NextFrame();
  }
}

Routine Removable_Trigger::FadeCircles(bool show) {
  iconActive = show;
  Node &outer = node().child(0), &inner = node().child(1);
  const std::vector<Material*> ring = MaterialsOf(inner);
  // Here inner is the ring that the pulse works on. Hiding starts from the alpha the pulse left:
  // from 0.4, the ring is at 0.2 halfway through.
  const float inner_alpha = show || ring.empty() ? 1 : ring[0]->color.a;
  outer.SetActive(true);
  inner.SetActive(true);
  for (Seconds elapsed = 0; elapsed <= kFadeTime;) {
    elapsed += Time::Delta();
    const float shown = show ? Clamp01(elapsed / kFadeTime) : 1 - Clamp01(elapsed / kFadeTime);
    SetAlpha(outer, shown);
    SetAlpha(inner, shown * inner_alpha);
    co_await NextFrame();
  }
  outer.SetActive(show);
  inner.SetActive(show);
}

}  // namespace guide
