/*
 * Converts between world space, clip space and screen pixels for one camera. The matrices are
 * left-handed with z pointing ahead and clip depth running from -1 to 1. The view comes from the
 * node's pose and the projection from the camera's fields, and WorldToScreenPoint applies the two
 * in that order.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Handle<Camera> Camera::Main() {
  static Handle<Camera> main;
  // The tag is searched for again only while the handle tests false, so a later change of tags
  // goes unnoticed as long as the handle holds.
  if (!main) {
    const Node* holder = FindNodeWithTag("MainCamera");
    main = holder ? holder->Get<Camera>() : nullptr;
  }
  return main;
}

Mat4 PerspectiveProjection(float field_of_view, float aspect, float near_clip, float far_clip) {
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

Mat4 OrthographicProjection(float half_height, float aspect, float near_clip, float far_clip) {
  const float half_width = half_height * aspect;
  return glm::orthoLH_NO(-half_width, half_width, -half_height, half_height, near_clip, far_clip);
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the pose: move the eye to the origin, then turn back. The conjugate inverts
  // only a unit quaternion, and the node's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (custom_projection) return *custom_projection;
  return orthographic ? OrthographicProjection(orthographic_size, aspect(), near_clip, far_clip)
                      : PerspectiveProjection(field_of_view, aspect(), near_clip, far_clip);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // From pixels to -1..1 upward and -aspect..aspect across: on a 1920 by 1080 screen, (1920, 540)
  // gives (1.78, 0).
  const Vec2 across = (point / Screen().size() * 2.0f - 1.0f) * Vec2(aspect(), 1);
  const Quat rotation = node().rotation();
  if (orthographic) {
    return {node().position() + rotation * Vec3(across * orthographic_size, 0), node().forward()};
  }
  const Vec3 direction(across * std::tan(glm::radians(field_of_view / 2)), 1);
  return {node().position(), glm::normalize(rotation * direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // With perspective, w is the distance ahead, so a point level with the eye would divide by zero.
  if (clip.w == 0) return kZero;
  return {(Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen().size(), seen.z};
}

}  // namespace engine
