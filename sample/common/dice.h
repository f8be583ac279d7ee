#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "common/geometry.h"

namespace sample {

// FNV-1a: the same value on every machine.
constexpr std::uint64_t Fingerprint(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// Repeatable chance, seeded by a name, so that every build makes the same venue.
class Dice {
 public:
  explicit Dice(std::string_view name) : engine_(Fingerprint(name)) {}

  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(engine_() >> 40) / (1 << 24);
  }
  float Spread(float reach) { return Between(-reach, reach); }
  bool Chance(float probability) { return Between(0, 1) < probability; }
  Vec2 In(const Rect& area) { return area.At({Between(0, 1), Between(0, 1)}); }
  Vec2 InDisc(float radius) {
    const float reach = radius * std::sqrt(Between(0, 1));
    return Heading(Between(0, 2 * kPi)) * reach;
  }
  auto Pick(const auto& choices) { return choices[engine_() % std::size(choices)]; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace sample
