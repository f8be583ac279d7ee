#include "ui/kit/style.h"

namespace guide {
namespace {

// A screen this far across, corner to corner, is a tablet's.
constexpr float kSmallestTabletInches = 6.8f;

}  // namespace

float CanvasWidth() {
  const bool tablet = glm::length(Screen().size()) / Screen().dpi >= kSmallestTabletInches;
  return tablet ? kTabletCanvasWidth : kPhoneCanvasWidth;
}

}  // namespace guide
