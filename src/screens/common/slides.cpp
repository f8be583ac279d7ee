/*
 * Slides two pages at once: the arriving one ends at x 0, the leaving one a full width away, left
 * when going forward and right when going back, both keeping their height.
 */
#include "screens/common/slides.h"

namespace guide {
namespace {

void Exchange(UIScreen& from, UIScreen& to, float leaving_x) {
  to.Open(UIScreen::Slide, kPageSlide, {0, to.RT->anchored_position().y});
  from.Close(UIScreen::Slide, kPageSlide, {leaving_x, from.RT->anchored_position().y});
}

}  // namespace

void ParkOnTheRight(UIScreen& page) { page.RT->SetAnchoredX(page.RT->width()); }

void SlideForward(UIScreen& from, UIScreen& to) { Exchange(from, to, -from.RT->width()); }

void SlideBack(UIScreen& from, UIScreen& to) { Exchange(from, to, from.RT->width()); }

}  // namespace guide
