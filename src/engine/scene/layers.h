#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// One bit per layer.
using LayerMask = uint32_t;

inline constexpr LayerMask kDefaultLayer = 1;
inline constexpr LayerMask kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The bit of a layer; a new name takes the next free one. "Default" and "Ignore Raycast" are fixed.
LayerMask Layer(std::string_view name);
LayerMask Layers(std::initializer_list<std::string_view> names);

}  // namespace engine
