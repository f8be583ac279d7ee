/*
 * Implements small, independent components: a spinner, a running texture, projection blending, a
 * gesture pan, a screenshot walk and a bounds log. PerspectiveSwitcher is the one that builds on
 * another, adding a MatrixBlender to its object and passing it the matrices to blend to.
 */
#include "map/effects/small_behaviours.h"

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween.h"

namespace guide {

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  // The remainder keeps the angle from growing without end: 355 plus a step of 10 becomes 5.
  angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::Delta(), 360.0f);
  node().SetRotation(Euler(angle));
}

void MarchingAntsAnimation::Start() { rend = node().Get<Drawable>(); }

void MarchingAntsAnimation::Update() {
  if (rend) rend->material().texture_offset = {-Time::Now() * scrollSpeed, 0};
}

void MatrixBlender::BlendToMatrix(const Mat4& target, Seconds duration) {
  Camera& camera = node().Require<Camera>();
  // Starts from the projection in use at the call, so a blend that replaces another goes on from
  // where that one stood.
  TweenValue(*this, camera.ProjectionMatrix(), target, duration,
             [&camera](const Mat4& matrix) { camera.custom_projection = matrix; })
      .SetEase(Ease::kLinear)
      .Replacing("projection");
}

void PerspectiveSwitcher::Start() {
  const Camera& main = *Camera::Main();
  // Both matrices are taken once from the main camera; later changes to its aspect, field of view
  // or clip planes don't reach them.
  ortho =
      OrthographicProjection(main.orthographic_size, main.aspect(), main.near_clip, main.far_clip);
  perspective =
      PerspectiveProjection(main.field_of_view, main.aspect(), main.near_clip, main.far_clip);
  node().Require<Camera>().custom_projection = perspective;
  blender = node().Add<MatrixBlender>();
}

void PerspectiveSwitcher::ChangePerspective(bool toOrthographic, Seconds animDuration) {
  blender->BlendToMatrix(toOrthographic ? ortho : perspective, animDuration);
  // The flag changes at once, while the matrix is still blending.
  node().Require<Camera>().orthographic = toOrthographic;
}

void CameraControls::OnEnable() {
  if (TwoFingerMoveGesture)
    TwoFingerMoveGesture->transformed.Add(this, &CameraControls::twoFingerTransformHandler);
  if (ManipulationGesture)
    ManipulationGesture->transformed.Add(this, &CameraControls::manipulationTransformedHandler);
}

void CameraControls::OnDisable() {
  // Undoes what OnEnable added, so that enabling again doesn't register the handler twice.
  if (TwoFingerMoveGesture) TwoFingerMoveGesture->transformed.RemoveAll(this);
  if (ManipulationGesture) ManipulationGesture->transformed.RemoveAll(this);
}

void CameraControls::twoFingerTransformHandler() {
  // The minus sign moves the camera against the fingers, and the rotation turns the screen offset
  // into the camera's own sideways and up directions.
  cam->SetPosition(cam->position() +
                   cam->rotation() * Vec3(-TwoFingerMoveGesture->deltaPosition, 0));
}

void CameraSpinner::Start() {
  oldSkyboxMaterial = Scene::System<Environment>().sky;
  chromakeySkyboxMaterial = std::make_shared<Material>("Diffuse");
  chromakeySkyboxMaterial->color = ChromakeyBackground;
}

void CameraSpinner::Update() {
  Environment& environment = Scene::System<Environment>();
  // While no walk is under way, this puts the old sky back and resets the count each frame, so
  // setting StartNow again begins a new walk.
  if (!StartNow || incrementNumber >= NumberOfScreenshots || !ObjectToSpinAround) {
    StartNow = false;
    incrementNumber = 1;
    environment.sky = oldSkyboxMaterial;
    return;
  }
  if (EnableChromakeyBackground) environment.sky = chromakeySkyboxMaterial;
  Node& camera = Camera::Main()->node();
  // With 5 screenshots each step is 72 degrees.
  camera.RotateAround(ObjectToSpinAround->position(), kUp, 360.0f / NumberOfScreenshots);
  camera.LookAt(ObjectToSpinAround->position());
  const auto file = std::filesystem::path(ScreenshotSaveDirectory) /
                    fmt::format("{}-{}.png", Filename, incrementNumber++);
  if (environment.save_screenshot) environment.save_screenshot(file);
}

void BoundsVisualizer::Awake() {
  // Read once on waking; the object needs a Drawable, and later movement isn't logged.
  const Bounds bounds = node().Require<Drawable>().WorldBounds();
  Log("Bounds for {} are:", node().name());
  Log(" - min: ({:.1f}, {:.1f}, {:.1f})", bounds.min.x, bounds.min.y, bounds.min.z);
  Log(" - max: ({:.1f}, {:.1f}, {:.1f})", bounds.max.x, bounds.max.y, bounds.max.z);
}

}  // namespace guide
