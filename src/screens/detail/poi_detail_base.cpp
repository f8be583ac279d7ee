/*
 * Keeps a detail view in step with the panel, the track sheet and My List. Events from the panel
 * and the messenger switch audio polling, report whether the map is covered and start the carets'
 * turn. OnUpdate then advances that turn and refreshes the list button in each frame. Leaving
 * stops pending work before the panel is disabled, and headed_poi_ outlives it so that the view
 * can be filled again.
 */
#include "screens/detail/poi_detail_base.h"

#include "core/messenger.h"
#include "device/system_manager.h"
#include "engine/text/unicode.h"
#include "mylist/my_list_manager.h"
#include "screens/common/parts.h"
#include "screens/detail/detail_panel.h"
#include "screens/detail/track_sheet.h"
#include "screens/detail/transcripts_screen.h"

namespace guide {
namespace {

using Message = MessengerMessageType;

constexpr float kWideButtonRowY = -100;
constexpr Seconds kCaretTurn = 0.5f;
constexpr float kCaretDegrees = 90;
constexpr Seconds kAtOnce = 0.01f;
constexpr Seconds kLeaveDelay = 0.05f;

}  // namespace

void PoiDetailBase::MoveToLocalY(const Component& part, float y) {
  const Vec3 position = part.node().local_position();
  part.node().SetLocalPosition({position.x, y, position.z});
}

void PoiDetailBase::OnAwake() {
  CG->alpha = 0;
  // Matches Screen2FullyOpen, which starts false: the raising caret shows first.
  DownCaretButton->node().SetActive(false);
  if (IsWideScreen()) MoveToLocalY(*ButtonRT, kWideButtonRowY);
}

void PoiDetailBase::SetThemeColor(Color C) {
  FavoriteButtonImage->color = ShareButtonImage->color = favourite_label->color = C;
}

void PoiDetailBase::OnEnableEvent() {
  Messenger<int>::AddListener(Message::TrackListIndexChanged,
                              {this, &PoiDetailBase::OnTrackListIndexChanged});
  Messenger<bool>::AddListener(Message::ShowOnMapTriggered,
                               {this, &PoiDetailBase::ShowOnMapTriggered});
}

void PoiDetailBase::OnDisableEvent() {
  // The same pairs as in OnEnableEvent, so that a disabled view no longer hears them.
  Messenger<int>::RemoveListener(Message::TrackListIndexChanged,
                                 {this, &PoiDetailBase::OnTrackListIndexChanged});
  Messenger<bool>::RemoveListener(Message::ShowOnMapTriggered,
                                  {this, &PoiDetailBase::ShowOnMapTriggered});
}

void PoiDetailBase::OnCompleteOpening() {
  Messenger<bool>::Broadcast(Message::MapTabCoveredMap, true);
}

void PoiDetailBase::OnBeginClosing() {
  Messenger<bool>::Broadcast(Message::MapTabUncoveredMap, true);
}

// The view that is closed may still hold an earlier POI, which must not come back.
void PoiDetailBase::OnManagerBeganOpening(bool RealChange) {
  if (RealChange || !enabled() || !Manager->bEnabled || !IsOpenOrOpening()) return;
  // headed_poi_ is used because LeftCaretClicked clears CurrentPOI.
  if (headed_poi_) SetCurrentPOI(headed_poi_);
}

void PoiDetailBase::OnManagerCompletedOpening(bool RealChange) {
  if (RealChange) Messenger<bool>::Broadcast(Message::MapTabCoveredMap, true);
  // Polling starts even without a real change, while the map's message needs one.
  SystemManager::Instance->startPollingForAudio();
}

void PoiDetailBase::OnManagerBeganClosing(bool RealChange) {
  if (RealChange) Messenger<bool>::Broadcast(Message::MapTabUncoveredMap, true);
  SystemManager::Instance->stopPollingForAudio();
}

void PoiDetailBase::ShowHeading(PoiPtr poi) {
  TitleLabel->SetText(poi->FirstTitle());
  DescriptionLabel->SetText(ToUpper(MakerLine(*poi)));
  // Moved last, because the two labels above still read from it.
  headed_poi_ = std::move(poi);
}

void PoiDetailBase::OnUpdate() {
  if (S2TransitionOn) TurnCaret();
  ShowWhetherListed();
}

// Other tabs edit the list while this view stays open beneath them.
void PoiDetailBase::ShowWhetherListed() {
  const bool listed = headed_poi_ && MyListManager::Instance->EntryListContainsPOI(headed_poi_);
  // The exchange stores the new state and returns the old one, so the icon and caption are touched
  // only when the state changes.
  if (std::exchange(shown_as_listed_, listed) == listed) return;
  FavoriteButtonImage->SetIcon(listed ? "favorite" : "favorite_border");
  favourite_label->SetText(listed ? "In My List" : "Add to List");
}

// The button itself is not updated here; ShowWhetherListed picks up the change in the next
// OnUpdate.
void PoiDetailBase::MyListButtonClicked() { MyListManager::Instance->Toggle(headed_poi_); }

void PoiDetailBase::TextOnlyClicked() { Manager->Open(kTranscriptsIndex, Fade, Screen5::kFade); }

void PoiDetailBase::DownCaretClicked() {
  // Both carets are locked until the sheet's move ends, when OnScreenCompletedInPlaceTransition
  // frees the one that applies. A second tap cannot start another move in between.
  CaretButton->SetInteractable(false);
  DownCaretButton->SetInteractable(false);
  S2->TrackButtonClicked(S2->SelectedTrack);
}

void PoiDetailBase::OnScreenBeganInPlaceTransition(int iScreen, Seconds) {
  if (iScreen != kTrackSheetIndex) return;
  // The flag flips as the move begins, and the direction keeps its old value. For a sheet going
  // up, the flag becomes true and the direction false.
  S2TransitionDirection = std::exchange(Screen2FullyOpen, !Screen2FullyOpen);
  Screen2FullyOpen ? HideTopButtons() : ShowTopButtons();
  S2TransitionOn = true;
  S2TransitionTime = 0;
  S2TransitionDuration = kCaretTurn;
}

void PoiDetailBase::OnScreenCompletedInPlaceTransition(int iScreen) {
  if (iScreen != kTrackSheetIndex) return;
  Screen2FullyOpen ? MakeDownCaretButtonInteractable() : MakeCaretButtonInteractable();
  Log("{}", Screen2FullyOpen ? "Opened" : "Closed");
}

void PoiDetailBase::TurnCaret() {
  S2TransitionTime += Time::Delta();
  // When the sheet rises, 0.125 of 0.5 seconds gives a progress of 0.25, so the caret stands at
  // 22.5 degrees.
  const float progress = S2TransitionTime / S2TransitionDuration;
  Node& turning = (S2TransitionDirection ? DownCaretButton : CaretButton)->node();
  Node& other = (S2TransitionDirection ? CaretButton : DownCaretButton)->node();
  if (progress < 1) {
    const float degrees = S2TransitionDirection ? -kCaretDegrees : kCaretDegrees;
    return turning.SetLocalRotation(AngleAxis(degrees * progress, kForward));
  }
  S2TransitionOn = false;
  // The turned caret is set straight again before it is hidden, ready for its next turn, and the
  // other takes its place.
  for (Node* caret : {&turning, &other}) {
    caret->SetLocalRotation(kNoRotation);
    caret->SetActive(caret == &other);
  }
}

void PoiDetailBase::LeftCaretClicked() {
  // Asked before the call below, which stops the routine.
  if (pager_routine_.running()) Log("Stopping the ImagePager from Initializing");
  LeftCaretClicked_Fake();
  // With no current POI, IsCurrent is false even for the same POI, so its next opening counts as
  // new.
  CurrentPOI = nullptr;
}

void PoiDetailBase::LeftCaretClicked_Fake() {
  // Stopped first, so that the pager is not built for a view that is being left.
  pager_routine_.Stop();
  CaretButton->SetInteractable(false);
  MakeDownCaretButtonInteractable();
  FinishSpinners();
  S2->ResetClip();
  S2->HideAudioSlider();
  Manager->Disable();
}

void PoiDetailBase::ShowOnMapTriggered(bool) {
  if (Screen5::Instance->IsOpen()) Manager->Close(kTranscriptsIndex, Fade, kAtOnce);
  if (Screen2FullyOpen) S2->SetTransitionClosed();
  // The delay of 0.05 seconds outlasts the transcripts' fade of 0.01, so they can close before the
  // panel is disabled. This way out keeps CurrentPOI.
  After(kLeaveDelay, [this] { LeftCaretClicked_Fake(); });
}

}  // namespace guide
