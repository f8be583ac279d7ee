/*
 * Fills the panel with the detail views, their track sheet, the transcripts and the close-up with
 * its sheet. The indices are fixed constants, and the screens use them to find one another.
 */
#include "screens/detail/detail_panel.h"

#include "screens/detail/close_up_layout.h"
#include "screens/detail/detail_layout_parts.h"
#include "screens/detail/poi_detail_screen.h"
#include "screens/detail/text_detail_screen.h"
#include "screens/detail/track_sheet.h"
#include "screens/detail/transcripts_screen.h"

namespace guide {

void BuildDetailPanel(UIScreenManager& panel) {
  auto& audio_detail = panel.AddScreen<Screen1>(kAudioDetailIndex, "AudioDetail");
  auto& tracks = panel.AddScreen<Screen2>(kTrackSheetIndex, "TrackSheet");
  auto& text_detail = panel.AddScreen<Screen12>(kTextDetailIndex, "TextDetail");
  // Both detail views steer the same sheet through S2.
  audio_detail.S2 = text_detail.S2 = tracks;
  LayOutAudioDetail(audio_detail);
  LayOutTrackSheet(tracks, audio_detail);
  LayOutTextDetail(text_detail);
  LayOutTranscripts(panel.AddScreen<Screen5>(kTranscriptsIndex, "Transcripts"));
  // The pair takes indices 2 and 3, and is added last to lie over the other screens.
  AddCloseUpPair<Screen3, Screen4>(panel, kCloseUpIndex);
}

}  // namespace guide
