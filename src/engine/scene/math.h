#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string_view>

// Axes are left-handed with y up; angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Seconds = float;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// An sRGB colour with straight alpha, each channel 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHtml(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle in the plane.
struct Box2 {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Box2 Intersection(const Box2& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Box2&) const = default;
};

// An upright box in space.
struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Bounds Transformed(const Mat4& matrix) const;
};

// A half-line; the direction has length 1.
struct Ray {
  Vec3 origin{0}, direction{kForward};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Not-a-number gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// None of these clamps t.
template <class T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}
inline Quat Lerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

// The zero vector for one too short to have a direction.
Vec3 Normalized(Vec3 vector);
bool IsFinite(Vec3 vector);

Quat AngleAxis(float degrees, Vec3 axis);
// Turns about z, then x, then y; positive x looks down.
Quat Euler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);

}  // namespace engine
