/*
 * Parses colours and does the box and rotation arithmetic. EulerAngles undoes Euler, so both must
 * keep the same turn order, y * x * z. LookRotation builds on Normalized, whose zero vector tells
 * it that a direction is missing.
 */
#include "engine/scene/math.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const size_t length = text.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;

  const size_t digits = length < 6 ? 1 : 2;
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i * digits < length; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // A character that is not a hex digit stops the parse early and rejects the text. "#f80" gives
    // 15/15, 8/15 and 0, and alpha stays 1.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
      return std::nullopt;
    channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = size() * 0.5f;
  Vec3 reach{0};
  // Adding absolute shares gives the tightest upright box: half sizes (1, 2, 3) turned 90 degrees
  // about z reach (2, 1, 3).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {middle - reach, middle + reach};
}

Vec3 Normalized(Vec3 vector) {
  constexpr float kShortest = 0.00001f;
  const float length = glm::length(vector);
  return length > kShortest ? vector / length : kZero;
}

bool IsFinite(Vec3 vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(m[2].x, m[2].z);
  glm::dvec3 radians{std::atan2(-m[2].y, level), 0, 0};
  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  constexpr double kVertical = 0.002;
  if (level < kVertical) {
    radians.y = std::atan2(-m[0].z, m[0].x);
  } else {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  }
  Vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // -90 becomes 270, but -0.00001 + 360 would round to 360 itself, so tiny negatives become 0.
    if (degrees[axis] < 0) degrees[axis] = degrees[axis] > -1e-4f ? 0 : degrees[axis] + 360;
  }
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is parallel to `forward` here, so an axis well away from `forward` replaces it.
  if (right == kZero) {
    right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
  }
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same turn, hence abs. The cut-off keeps acos within its
  // domain and makes turns under about 0.16 degrees count as 0.
  const float dot = std::abs(glm::dot(a, b));
  return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

}  // namespace engine
