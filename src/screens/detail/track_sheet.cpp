/*
 * Runs the list side of the track sheet: which track is selected, how its row looks, and how the
 * sheet moves between the lowered stack and the raised list. A tap or a TrackListIndexChanged
 * message leads to OnTrackIndexChanged, which unmarks the old row, marks the new one and drops the
 * clip. Slides go through SlideTo to the manager, and the two in-place callbacks then move the
 * rows. FullyOpen decides whether the order of the rows may be touched.
 */
#include "screens/detail/track_sheet.h"

#include "core/messenger.h"
#include "device/system_manager.h"
#include "screens/detail/detail_panel.h"

namespace guide {
namespace {

using enum MessengerMessageType;

constexpr int kPermanentRows = 2;
constexpr Seconds kSlide = 0.75f;
constexpr Seconds kSnap = 0.01f;
// The ground fades over this share of a slide, in which most of the way is covered.
constexpr float kBackingFadeShare = 0.3f;
constexpr Seconds kHeardAfter = 15;
constexpr Color kHeardGrey = Color::Rgb(0x989898);
constexpr float kSliderTrackAlpha = 0.2f;

}  // namespace

void Screen2::OnAwake() {
  Instance = this;
  for (const auto& row : Toggles) {
    row->SetHeard(false);
    row->ShowIndex(false);
    row->Label_t->color = kWhite;
  }
  // Put off rather than run here, since StackRows records the places that the layout gives the
  // rows.
  After(0, [this] { StackRows(); });
  AudioSlider->SetInteractable(false);
  AudioSlider->SetRange(0, 1);
  AudioSlider->SetValue(0);
  HideAudioSlider();
  RT->SetAnchoredY(LoweredY());
}

// The places are recorded while the layout still holds. Once the rows lie on the first one, the
// list's positions can no longer be read from them.
void Screen2::StackRows() {
  for (const auto& row : Toggles) row->StoreOriginalData();
  TrackListLayoutGroup->SetEnabled(false);
  for (const auto& row : Toggles) row->MatchPosition(*Toggles.front());
  SelectedRow().ManuallyToggle(true);
}

void Screen2::SetThemeColor(Color C) {
  CurrentThemeColor = C;
  SetToggleColors(SelectedTrack, C, kWhite);
  SliderBGImage->color = C.WithAlpha(kSliderTrackAlpha);
  SliderHandleImage->color = kWhite;
  SliderFillImage->color = C;
}

void Screen2::OnEnableEvent() {
  Messenger<int>::AddListener(TrackListIndexChanged, {this, &Screen2::OnTrackIndexChanged});
}

void Screen2::OnDisableEvent() {
  Messenger<int>::RemoveListener(TrackListIndexChanged, {this, &Screen2::OnTrackIndexChanged});
}

void Screen2::SetCurrentPOI(PoiPtr POI) {
  CurrentPOI = std::move(POI);
  ResetClip();
  // The visitor may have left with the list still up.
  if (FullyOpen) SetTransitionClosed();
  AudioSlider->SetInteractable(false);
  AudioSlider->SetValue(0);
  // Row 0 exists for every POI, so selecting it before the copies are destroyed keeps SelectedRow
  // within Toggles.
  SelectedTrack = 0;
  for (; Toggles.size() > kPermanentRows; Toggles.pop_back()) {
    DestroyImmediate(&Toggles.back()->node());
  }
  FillRows();
  SetRowsInteractable(true);
  MarkSelectedRow();
}

// Row 0 is the introduction and row n shows card n - 1. With three cards the count is 4: rows 0
// and 1 are refilled, rows 2 and 3 are added. Without cards, row 1 is hidden and keeps its old
// content.
void Screen2::FillRows() {
  const int count = TracksAvailable() + 1;
  Toggles[0]->PopulateToggleFromPOI(CurrentPOI, 0, count);
  Toggles[1]->node().SetActive(count > 1);
  for (int index = 1; index < count; ++index) {
    if (index >= kPermanentRows) AddRow(index);
    Toggles[index]->PopulateToggleFromCard(CurrentPOI->cards[index - 1], index, count);
    Toggles[index]->MatchPosition(*Toggles[0]);
    SetToggleColors(index, kWhite, kBlack);
  }
}

void Screen2::AddRow(int index) {
  const Node& model = Toggles[1]->node();
  auto& row = Clone(model, model.parent()).Require<UITrackListToggle>();
  row.node().SetName(fmt::format("Toggle{}", index + 1));
  const Vec2 first = Toggles[0]->GetOriginalPosition(), second = Toggles[1]->GetOriginalPosition();
  // Carries on the step between the first two rows. With those at 0 and -56, index 2 gets -56 - 56
  // * 1 = -112 and index 3 gets -168.
  row.SetOriginalData(second + (second - first) * (index - 1.0f), index);
  Toggles.emplace_back(row);
}

void Screen2::SetToggleColors(int index, Color background, Color text) {
  Toggles.at(index)->SetColors(background, text);
}

void Screen2::MarkSelectedRow() {
  UITrackListToggle& row = SelectedRow();
  // Raised, the order among siblings is the order of the list and must stay as it is.
  if (!FullyOpen) row.ManuallyToggle(true);
  row.ShowIndex(true);
  row.SetHeard(false);
  row.SetColors(CurrentThemeColor, kWhite);
  row.MyToggle->SetOn(true);
}

// Works on the row that SelectedTrack still names, so it has to run before the index changes.
void Screen2::UnmarkSelectedRow(bool heard) {
  UITrackListToggle& row = SelectedRow();
  if (!FullyOpen) row.RestoreSiblingOrder();
  row.ShowIndex(false);
  row.SetHeard(heard);
  row.SetColors(kWhite, heard ? kHeardGrey : kBlack);
}

void Screen2::TrackButtonClicked(int index) {
  if (!FullyOpen) {
    if (index != SelectedTrack) return;
    SlideTo(0, kSlide);
    return SelectedRow().MyToggle->SetOn(true);
  }
  if (index != SelectedTrack) {
    // As the track is selected here first, the broadcast finds its index already current when it
    // reaches this sheet's own listener, which then returns at once.
    OnTrackIndexChanged(index);
    Messenger<int>::Broadcast(TrackListIndexChanged, index);
  }
  SlideTo(LoweredY(), kSlide);
}

void Screen2::OnTrackIndexChanged(int index) {
  // The index may equal TracksAvailable, because the introduction is counted on top of the cards.
  if (index == SelectedTrack || index < 0 || index > TracksAvailable()) return;
  // The play time has to be read before ResetClip sets it back to zero.
  UnmarkSelectedRow(AudioPlayTimeBucket >= kHeardAfter);
  SelectedTrack = index;
  MarkSelectedRow();
  AudioSlider->SetValue(0);
  ResetClip();
  AudioSlider->SetInteractable(false);
}

// Wraps round to the introduction: with three cards, 3 is followed by 4 % 4 = 0.
void Screen2::NextTrack() {
  Messenger<int>::Broadcast(TrackListIndexChanged, (SelectedTrack + 1) % (TracksAvailable() + 1));
}

void Screen2::SetTransitionClosed() {
  MarkSelectedRow();
  SlideTo(LoweredY(), kSnap);
}

void Screen2::SlideTo(float y, Seconds duration) {
  Manager->Transition(kTrackSheetIndex, Slide, duration, {0, y});
}

void Screen2::OnBeginInPlaceTransition(Seconds Duration) {
  // Flipped at the start, so that during the slide the flag names the state being moved to. Each
  // in-place transition counts as a switch.
  FullyOpen = !FullyOpen;
  list_scroller->SetVerticalPosition(1);
  list_scroller->vertical = false;
  TrackListLayoutGroup->SetEnabled(false);
  backing->FadeTo(FullyOpen ? 1 : 0, Duration * kBackingFadeShare);
  SetRowsInteractable(false);
  for (const auto& row : Toggles) {
    const bool selected = row == &SelectedRow();
    FullyOpen ? row->MoveToOriginalPosition(Duration, selected)
              : row->MoveTo(*Toggles.front(), Duration, selected);
  }
  if (!FullyOpen) return SystemManager::Instance->startPollingForAudio();
  HideAudioSlider();
  SystemManager::Instance->stopPollingForAudio();
}

void Screen2::OnCompleteInPlaceTransition() {
  SetRowsInteractable(true);
  // Lowered, the layout stays off, or it would spread the stack out again.
  if (!FullyOpen) return ShowAudioSlider();
  // The layout goes by the order, and a track may have ended on the way up.
  for (const auto& row : Toggles) row->RestoreSiblingOrder();
  TrackListLayoutGroup->SetEnabled(true);
  list_scroller->vertical = true;
}

void Screen2::SetRowsInteractable(bool interactable) {
  for (const auto& row : Toggles) row->MyToggle->SetInteractable(interactable);
}

std::string Screen2::getSelectedTrackTitle() const {
  return SelectedTrack == 0 ? kIntroductionTitle : SelectedRow().Card->FirstTitle();
}

int Screen2::getSelectedTrackID() const {
  return SelectedTrack == 0 ? CurrentPOI->id : SelectedRow().Card->id;
}

}  // namespace guide
