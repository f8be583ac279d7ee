/*
 * Keeps the accent colour and paints graphics with it: Apply paints at once and subscribes to
 * `changed_`, which Set raises after storing the new colour.
 */
#include "ui/kit/theme.h"

#include "core/app_specific_properties.h"

namespace guide {

Color Theme::color() const {
  const VenueSettings* venue = AppSpecificProperties::Instance.get();
  // Before the first Set this is the venue's colour, or black while there is no venue.
  return color_.value_or(venue ? venue->THEME_COLOR : kBlack);
}

void Theme::Set(Color color) {
  color_ = color;
  changed_();
}

void Theme::Apply(Graphic& graphic, float alpha) {
  const auto paint = [this, &graphic, alpha] { graphic.color = color() * kWhite.WithAlpha(alpha); };
  paint();
  changed_.Add(&graphic, paint);
}

}  // namespace guide
