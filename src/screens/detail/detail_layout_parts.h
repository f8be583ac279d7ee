#pragma once

#include "screens/detail/poi_detail_base.h"
#include "screens/detail/text_pages.h"
#include "ui/kit/kit.h"

// The layouts of the detail panel's screens, and the pieces that several of them use.
namespace guide {

class Screen1;
class Screen2;
class Screen5;
class Screen12;

// The sheet carries the carets of the detail view.
void LayOutTrackSheet(Screen2& sheet, Screen1& detail);
void LayOutTextDetail(Screen12& screen);
void LayOutAudioDetail(Screen1& screen);
void LayOutTranscripts(Screen5& screen);

// The pager on its mat, with the dots and the spinner's place.
View AddPictures(PoiDetailBase& screen, View parent);
// The title and the artist, whole however long they are.
View AddHeading(PoiDetailBase& screen, View parent);
// Gives `button`, a row or a column, the heart and its caption.
View AsFavouriteButton(PoiDetailBase& screen, View button);
void AddCarets(PoiDetailBase& screen, View raising_holder, View lowering_holder);

// A page's heading and text.
void AddPageTexts(UIAudioTranscriptPage& page, View column, const TextStyle& heading);
// "Previous" and "Next" at the two ends of a row.
View AddPageButtons(TextPages& pages, const UIScreen& owner, View parent);

}  // namespace guide
