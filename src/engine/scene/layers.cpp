/*
 * Gives each layer name a bit of its own, in order of first use, and joins several names into one
 * mask.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

LayerMask Layer(std::string_view name) {
  static std::vector<std::string> names{"Default", "Ignore Raycast"};
  const size_t index = std::ranges::find(names, name) - names.begin();
  // An unknown name yields names.size(), so this throws only once every bit is taken.
  if (index == std::numeric_limits<LayerMask>::digits) throw std::length_error("too many layers");
  if (index == names.size()) names.emplace_back(name);
  return LayerMask{1} << index;
}

LayerMask Layers(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (const std::string_view name : names) mask |= Layer(name);
  return mask;
}

}  // namespace engine
