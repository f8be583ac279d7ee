#pragma once

#include "core/guide.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {
class TapGesture;
class TransformGesture;
}  // namespace engine

// Small components that a venue may place in its scene.
namespace guide {

// Spins its object about the vertical axis.
class Rotate : public Component {
 public:
  Vec3 angle{0};

 protected:
  void Start() override { angle = node().euler_angles(); }
  void Update() override;
};

// Makes a dashed texture run along its line.
class MarchingAntsAnimation : public Component {
 public:
  float scrollSpeed = 1;
  Handle<Drawable> rend;

 protected:
  void Start() override;
  void Update() override;
};

// Blends its camera's projection into another, element by element.
class MatrixBlender : public Component {
 public:
  void BlendToMatrix(const Mat4& target, Seconds duration);
};

// Changes its camera between a perspective and a flat view.
class PerspectiveSwitcher : public Component {
 public:
  void ChangePerspective(bool toOrthographic, Seconds animDuration);

  Mat4 ortho{1}, perspective{1};
  Handle<MatrixBlender> blender;

 protected:
  void Start() override;
};

// Slides the map's camera sideways with a gesture, apart from the camera's own gestures.
class CameraControls : public Component {
 public:
  void twoFingerTransformHandler();
  void manipulationTransformedHandler() {}

  Handle<TransformGesture> TwoFingerMoveGesture, ManipulationGesture;
  float PanSpeed = 200, RotationSpeed = 200, ZoomSpeed = 10;
  Handle<Node> pivot, cam;

 protected:
  void Awake() override { cam = FindNode("Tarvelon_Camera"); }
  void OnEnable() override;
  void OnDisable() override;
};

// A development aid: walks the camera round an object and saves a picture at each stop.
class CameraSpinner : public Component {
 public:
  Handle<Node> ObjectToSpinAround;
  int NumberOfScreenshots = 5;
  std::string ScreenshotSaveDirectory;
  std::string Filename = "test";
  bool EnableChromakeyBackground = true;
  Color ChromakeyBackground = kWhite;
  bool StartNow = true;
  int incrementNumber = 1;
  MaterialPtr oldSkyboxMaterial, chromakeySkyboxMaterial;

 protected:
  void Start() override;
  void Update() override;
};

// A development aid: logs its object's bounds.
class BoundsVisualizer : public Component {
 protected:
  void Awake() override;
};

// These three do nothing; scenes may still name them.
class DoubleTapBehavior : public Component {
 public:
  Handle<TapGesture> gesture;
  Handle<Node> mainCam;
};
class Follow_Cam : public Component {};
class NegativeSpaceTouchDetector : public Component {};

}  // namespace guide
