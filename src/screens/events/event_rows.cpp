/*
 * Passes a tapped row's entry and picture on to the events list screen.
 */
#include "screens/events/event_rows.h"

#include "screens/events/events_screen.h"

namespace guide {

const FeedEntry& UIEventListItem::entry() const {
  if (Event) return *Event;
  // With neither entry set, value() throws std::bad_optional_access.
  return Exhibition.value();
}

void UIEventListItem::OnClick() {
  TodaysEventsScreen& list = *TodaysEventsScreen::Instance;
  if (Event) return list.EventItemClicked(*Event, PreviewImage->texture, NoImageLoaded);
  list.ExhibitionItemClicked(Exhibition.value(), PreviewImage->texture, NoImageLoaded);
}

void UIExhibitionListItem::OnClick() {
  // The false keeps the picture area open whenever there is a texture.
  TodaysEventsScreen::Instance->ExhibitionItemClicked(Exhibition, PreviewImage->texture, false);
}

}  // namespace guide
