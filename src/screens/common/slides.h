#pragma once

#include "ui/ui_screen_manager.h"

// The pages of a tab lie side by side, the deeper ones to the right.
namespace guide {

inline constexpr Seconds kPageSlide = 0.5f;

void ParkOnTheRight(UIScreen& page);
void SlideForward(UIScreen& from, UIScreen& to);
void SlideBack(UIScreen& from, UIScreen& to);

}  // namespace guide
