/*
 * Small helpers that make colours and return changed copies.
 */
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace sample {

// sRGB and straight alpha, each from 0 to 1.
using Color = glm::vec4;

// Red is not masked, so `rgb` must fit in 24 bits. 0x8FA9C0 gives red 143 / 255, about 0.56.
inline Color Hex(unsigned rgb, float alpha = 1) {
  return {glm::vec3(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.0f, alpha};
}
// From "#rrggbb".
inline Color ParseColor(const std::string& text) {
  return Hex(std::stoul(text.substr(1), nullptr, 16));
}
inline Color Mix(Color from, Color to, float amount) {
  return glm::mix(from, to, glm::clamp(amount, 0.0f, 1.0f));
}
// Caps only the top, so `factor` must not be negative. Alpha is kept.
inline Color Shade(Color color, float factor) {
  return {glm::min(glm::vec3(color) * factor, 1.0f), color.a};
}
inline Color Alpha(Color color, float alpha) { return {glm::vec3(color), alpha}; }

inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};

}  // namespace sample
