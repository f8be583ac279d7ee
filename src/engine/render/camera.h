#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace engine {

// Looks along its object's forward axis and fills the screen.
class Camera : public Component {
 public:
  // The camera on the object tagged "MainCamera", if any.
  static Handle<Camera> Main();

  float aspect() const { return Screen().size().x / Screen().size().y; }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // Screen points are in pixels from the bottom left.
  Ray ScreenPointToRay(Vec2 point) const;
  Ray LookRay() const { return {node().position(), node().forward()}; }
  // z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;

  float field_of_view = 60;  // vertical
  float near_clip = 1;
  float far_clip = 1000;
  bool orthographic = false;
  float orthographic_size = 100;  // half the view's height
  // Takes the place of the projection that the values above give.
  std::optional<Mat4> custom_projection;
  LayerMask culling_mask = kAllLayers;
  // The lowest camera clears the screen; the others draw over it in order.
  int depth = 0;
  Color background = kBlack;
};

Mat4 PerspectiveProjection(float field_of_view, float aspect, float near_clip, float far_clip);
Mat4 OrthographicProjection(float half_height, float aspect, float near_clip, float far_clip);

// While enabled, blurs what its camera sees beyond the focus.
class DepthOfField : public Component {
 public:
  // The widest blur, in thousandths of the screen's height.
  float aperture = 5;
  // Everything up to this far ahead is sharp; the blur is full `falloff` further on.
  float focus_distance = 100;
  float falloff = 100;
};

// The light, and what lies behind everything.
struct Environment : SceneSystem {
  Vec3 toward_light = glm::normalize(Vec3(0.45f, 0.8f, 0.4f));
  // When set, its colour replaces the camera's background.
  MaterialPtr sky;
  // Set by the host: draws the scene as it stands and saves it as a PNG file.
  std::function<void(const std::filesystem::path&)> save_screenshot;
};

}  // namespace engine
