/*
 * Opens walls that stand near the point the camera looks at and closes them again afterwards. Each
 * frame WallInfluencer calls GoTransparent on walls of the current floor; LateUpdate uses up that
 * request, and a wall that got none goes back to solid. CurrentTransparency runs against its name:
 * 1 is solid and 0 is fully open. Animations and jumps both reach the material through
 * SetShaderTransparency.
 */
#include "map/effects/wall_cutout.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "map/floors/floor_manager.h"

namespace guide {
namespace {

constexpr float kLowestAnimatedScale = 0.1f;
constexpr float kCutRadius = 30;

}  // namespace

void WallCutout::Awake() {
  originalScale = node().local_scale();
  floorGroup = node().GetInParents<FloorGroup>();
  if (const auto* renderer = node().Get<MeshRenderer>()) {
    originalTexture = renderer->material().GetTexture("_MainTex");
  }
}

void WallCutout::LateUpdate() {
  // Clears the request as it reads it, so a wall stays open only while GoTransparent is called
  // again every frame.
  if (std::exchange(ToldToGoTransparent, false)) return;
  if (CurrentTransparency < 1 || AnimatingTransparent) return GoOpaque();
  SetShaderTransparency(kLowestAnimatedScale);
  SetIdle(true);
}

void WallCutout::GoTransparent() {
  ToldToGoTransparent = true;
  SetIdle(false);
  // AnimatingOpaque covers a wall that has begun to close but still stands at 0.
  if (!AnimatingTransparent && (CurrentTransparency > 0 || AnimatingOpaque)) AnimateTo(0);
}

void WallCutout::GoOpaque() {
  // LateUpdate calls this on every frame of the return; without the test the animation would
  // restart each time.
  if (!AnimatingOpaque) AnimateTo(1);
}

// Sets no request, so LateUpdate starts closing the wall again unless GoTransparent is called as
// well.
void WallCutout::GoTransparentImmediately(float minimumScale) { JumpTo(0, minimumScale); }
void WallCutout::GoOpaqueImmediately() { JumpTo(1, kLowestAnimatedScale); }

void WallCutout::JumpTo(float value, float minimumScale) {
  StopRoutine("AnimateCutout");
  AnimatingTransparent = AnimatingOpaque = false;
  TargetTransparency = CurrentTransparency = value;
  SetShaderTransparency(minimumScale);
  SetIdle(false);
}

void WallCutout::AnimateTo(float target) {
  // Leaves the flags alone on an inactive wall, so that a later call can still start the
  // animation.
  if (!active()) return;
  AnimatingTransparent = target == 0;
  AnimatingOpaque = target == 1;
  TargetTransparency = target;
  StopRoutine("AnimateCutout");
  StartRoutine(AnimateCutout(), "AnimateCutout");
}

Routine WallCutout::AnimateCutout() {
  const float start = CurrentTransparency;
  const WallTime began = Time::Wall();
  for (float progress = 0; progress < 1;) {
    // A duration of zero or less finishes in the first pass and avoids the division.
    progress = AnimDurationMS > 0 ? Clamp01(Time::MillisecondsSince(began) / AnimDurationMS) : 1;
    CurrentTransparency =
        progress < 1 ? Lerp(start, TargetTransparency, progress) : TargetTransparency;
    SetShaderTransparency(kLowestAnimatedScale);
    co_await NextFrame();
  }
  AnimatingTransparent = AnimatingOpaque = false;
}

void WallCutout::SetShaderTransparency(float minimumScale) {
  const auto* renderer = node().Get<MeshRenderer>();
  if (!renderer) return;
  Material& material = renderer->material();

  // Runs only when Behavior has changed, and resets alpha and scale so that nothing of the former
  // behaviour remains.
  if (std::exchange(lastBehavior, Behavior) != Behavior) {
    constexpr const char* kShaders[] = {"Transparent/Cutout/Diffuse", "Transparent/Diffuse",
                                        "Diffuse"};
    // Indexed by the enum's value, so the order of the names has to match the order of
    // WallBehavior.
    currentShader = kShaders[static_cast<int>(Behavior)];
    material.shader = Shader::Find(currentShader);
    material.SetTexture("_MainTex", Behavior == WallBehavior::Wipe ? originalTexture : nullptr);
    if (Behavior != WallBehavior::Fade) material.color.a = 1;
    node().SetActive(true);
    node().SetLocalScale(originalScale);
  }

  if (Behavior == WallBehavior::Wipe) material.SetFloat("_Cutoff", 1 - CurrentTransparency);
  if (Behavior == WallBehavior::Fade) material.color.a = CurrentTransparency;
  // With a minimum of 0.1, a wall whose height scale is 2 shrinks no further than 0.2.
  if (Behavior == WallBehavior::Scale) {
    // A share of its own height, so that a wall modelled with a scale comes back as tall as it was.
    node().SetLocalScale(originalScale *
                         Vec3(1, std::clamp(CurrentTransparency, minimumScale, 1.0f), 1));
  }
}

// -1 stands for a wall outside any floor group.
int WallCutout::GetFloor() const { return floorGroup ? floorGroup->Position : -1; }

Vec3 WallCutout::GetForwardAxis() const {
  if (FwdAxis == ForwardAxis::X) return node().right();
  return FwdAxis == ForwardAxis::Y ? node().up() : node().forward();
}

void WallInfluencer::Awake() {
  if (const Camera* camera = Camera::Main()) floorManager = camera->node().Get<FloorManager>();
}

void WallInfluencer::Update() {
  // Empty when there was no main camera on waking or it carries no FloorManager.
  if (!floorManager) return;
  const int floor = floorManager->currentFloor;
  if (!FloorManager::IsRealFloor(floor)) return;
  const Vec3 aim =
      PointOf(Raycast(Camera::Main()->LookRay(), Layers({"Ground", "Floor_Collider"})));
  for (const Collider* collider : OverlapSphere(aim, kCutRadius, Layer("Wall"))) {
    auto* wall = collider->node().Get<WallCutout>();
    // The sphere can reach walls of neighbouring floors, which must stay solid.
    if (wall && wall->floorGroup && wall->GetFloor() == floor) wall->GoTransparent();
  }
}

}  // namespace guide
