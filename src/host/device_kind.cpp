/*
 * Gives a device kind its portrait screen; whatever is no tablet gets the phone's.
 */
#include "host/device_kind.h"

namespace host {

engine::ScreenMetrics ScreenOf(DeviceKind kind) {
  if (kind == DeviceKind::kTablet) return {.width = 1536, .height = 2048, .dpi = 264};
  return {.width = 750, .height = 1334, .dpi = 326};
}

}  // namespace host
