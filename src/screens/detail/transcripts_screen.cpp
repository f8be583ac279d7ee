/*
 * Shows one transcript page per track and keeps the pager and the selected track in step.
 * TrackListIndexChanged turns the pages while the screen is enabled, and closing sends the same
 * message if the visitor has paged to another track. Polling for audio rests from the start of
 * opening until closing is complete.
 */
#include "screens/detail/transcripts_screen.h"

#include "core/messenger.h"
#include "device/system_manager.h"

namespace guide {

using enum MessengerMessageType;

void Screen5::OnAwake() {
  Instance = this;
  CG->alpha = 0;
}

void Screen5::OnBeginOpening() { SystemManager::Instance->stopPollingForAudio(); }

void Screen5::OnCompleteClosing() { SystemManager::Instance->startPollingForAudio(); }

void Screen5::OnEnableEvent() {
  Messenger<int>::AddListener(TrackListIndexChanged, {this, &Screen5::OnTrackListChanged});
  TextPager->OnPageChanged.Add(this, &Screen5::OnTextPageChanged);
}

void Screen5::OnDisableEvent() {
  Messenger<int>::RemoveListener(TrackListIndexChanged, {this, &Screen5::OnTrackListChanged});
  TextPager->OnPageChanged.RemoveAll(this);
}

void Screen5::SetCurrentPOI(PoiPtr POI) {
  CurrentPOI = std::move(POI);
  // Without cards there is only the introduction, so the pages take the room of the buttons as
  // well.
  PagersContainer->SetOffsetMin(
      {PagersContainer->offset_min().x, CurrentPOI->cards.empty() ? 0 : kButtonRowHeight});
  BuildPages(*CurrentPOI, *PageTemplate);
}

void Screen5::OnTrackListChanged(int index) {
  CurrentTrackIndex = index;
  TextPager->GoToScreen(index);
}

void Screen5::CloseButtonClicked() {
  const int page = TextPager->CurrentPage();
  // The index is stored before the broadcast. Opened at track 1 and closed on page 3, it sends 3;
  // closed on page 1, it sends nothing.
  if (std::exchange(CurrentTrackIndex, page) != page) {
    Messenger<int>::Broadcast(TrackListIndexChanged, page);
  }
  Close(Fade, kFade);
}

}  // namespace guide
