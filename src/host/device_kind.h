#pragma once

#include "engine/scene/scene.h"

namespace host {

enum class DeviceKind { kPhone, kTablet };

// Both devices have two pixels to the point.
inline constexpr float kPixelsPerPoint = 2;

engine::ScreenMetrics ScreenOf(DeviceKind kind);

}  // namespace host
