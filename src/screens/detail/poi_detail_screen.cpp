/*
 * Runs the detail view of a POI with audio, from choosing the POI to playing its track.
 * SetCurrentPOI() opens this view or Screen12; with audio, the heading changes at once and Load()
 * follows after a delay, fetching pictures and clip. From then on OnUpdate() checks in each frame
 * whether the clip is available and how the visitor can listen. S2, the track sheet, holds the
 * clip and the selected track, while PlayingAudio decides which of the play and pause buttons is
 * meant.
 */
#include "screens/detail/poi_detail_screen.h"

#include "device/system_manager.h"
#include "screens/detail/detail_panel.h"
#include "screens/detail/text_detail_screen.h"
#include "screens/detail/track_sheet.h"
#include "screens/detail/transcripts_screen.h"

namespace guide {
namespace {

constexpr Seconds kOpeningFade = 0.5f;
constexpr Seconds kTextOpeningFade = 0.05f;
// Also the wait after a change of track. Each new choice restarts it, so that quick browsing loads
// only the last one.
constexpr Seconds kLoadDelay = 0.5f;
constexpr float kSheetOutOfSight = 2000;
// The line is 142 above the tab bar, so this puts the buttons and the spinner at 112.
constexpr float kWidePlayButtonY = -30;
constexpr float kWidePlayButtonScale = 0.8f;

}  // namespace

void Screen1::OnAwake() {
  Instance = this;
  PoiDetailBase::OnAwake();
  HideAudioControls();
  if (!IsWideScreen()) return;
  MoveToLocalY(*PlayButtonPosition, kWidePlayButtonY);
  for (const auto& button : {PlayButton, PauseButton}) {
    MoveToLocalY(*button, kWidePlayButtonY);
    button->node().SetLocalScale(Vec3(kWidePlayButtonScale));
  }
}

void Screen1::SetThemeColor(Color C) {
  PoiDetailBase::SetThemeColor(C);
  TextOnlyLabel->color = PhoneCaptionImage->color = TabletCaptionImage->color = C;
  for (const auto& button : {PlayButton, PauseButton}) button->node().Require<Image>().color = C;
}

void Screen1::SetCurrentPOI(PoiPtr POI) {
  // Comes before the choice of view, so that a load still waiting for an earlier POI cannot run
  // after either one has opened.
  pending_load_.Stop();
  // An empty path is a track all the same, if one that cannot be had.
  POI->FirstTexts().audio ? OpenWithAudio(POI) : OpenAsText(POI);
}

// CurrentPOI stays the former one until Load() runs, so its pictures and controls are hidden here
// to keep them from showing under the new heading.
void Screen1::OpenWithAudio(PoiPtr poi) {
  ShowHeading(poi);
  if (!IsCurrent(poi)) HidePager();
  if (!IsCurrent(poi) || !S2->IsClipAvailable()) HideAudioControls();
  if (Screen12::Instance->IsOpenOrOpening()) Manager->Close(kTextDetailIndex);
  if (!IsOpenOrOpening()) {
    // Placed before the sheet opens, since OpenAsText() may have left it out of sight.
    S2->RT->SetAnchoredY(S2->LoweredY());
    Manager->Open(kAudioDetailIndex, Fade, kOpeningFade);
    Manager->Open(kTrackSheetIndex, Fade, kOpeningFade);
  }
  pending_load_ = After(kLoadDelay, [this, poi] { Load(poi); });
}

void Screen1::OpenAsText(PoiPtr poi) {
  Screen12::Instance->SetCurrentPOI(std::move(poi));
  // The offset allows for the sheet's own height: a sheet 900 high goes to 1100.
  S2->RT->SetAnchoredY(kSheetOutOfSight - S2->RT->height());
  // The sheet comes and goes with this screen, even when it is sliding.
  if (IsOpenOrOpening()) {
    Manager->Close(kAudioDetailIndex);
    Manager->Close(kTrackSheetIndex);
  }
  Manager->Open(kTextDetailIndex, Fade, kTextOpeningFade);
}

void Screen1::Load(PoiPtr poi) {
  // Makes textures that are still on their way for an earlier load count as stale.
  ++Key;
  MakeCaretButtonInteractable();
  if (IsCurrent(poi)) {
    ShowKeptImages();
    // The same POI keeps its clip, or the one that is on its way. Without either, the track is
    // loaded again.
    if (S2->IsClipAvailable() || S2->IsClipLoading()) return;
  } else {
    S2->ResetClip();
    CurrentPOI = std::move(poi);
    LoadImages();
  }
  LoadTrack("Loading Audio");
}

// Swaps the controls for a spinner and hands it to S2 with the request. UpdateListening() ends the
// spinner once the clip is available, and brings the controls back.
void Screen1::LoadTrack(std::string spinner_text) {
  FinishIndicator(AudioLoader);
  AudioLoader = LoadingIndicatorScreen::Instance->CreateIndicator(*PlayButtonPosition, {0, 0},
                                                                  std::move(spinner_text));
  S2->LoadSelectedTrack(AudioLoader);
  HideAudioControls();
  PlayingAudio = false;
}

// Changes at 0, 0.3 and 0.6 seconds lead to a single call of FollowTrackChange(), at 1.1 seconds.
void Screen1::OnTrackListIndexChanged(int) {
  pending_track_change_.Stop();
  pending_track_change_ = After(kLoadDelay, [this] { FollowTrackChange(); });
}

void Screen1::FollowTrackChange() {
  if (std::exchange(PlayingAudio, false)) {
    PauseButton->node().SetActive(false);
    PlayButton->node().SetActive(true);
  } else {
    Log("NOT Hiding Play and Pause Buttons");
  }
  if (!IsOpen() || S2->IsClipLoading()) return;
  LoadTrack("");
  S2->HideAudioSlider();
}

void Screen1::QueueNextTrack() {
  // Moves the selection first, because LoadTrack() loads whichever track is selected.
  S2->NextTrack();
  LoadTrack("");
}

void Screen1::OnUpdate() {
  UpdateListening();
  PoiDetailBase::OnUpdate();
}

// Runs in each frame. With headphones the visitor uses the buttons; without them, the track plays
// by itself on a phone while listening is available and no text is being read, and is interrupted
// otherwise.
void Screen1::UpdateListening() {
  if (!IsOpen() || !CurrentPOI || !S2->IsClipAvailable()) return;
  // The player is about to be replaced, and would stop as soon as it had started.
  if (pending_track_change_.running()) return;
  FinishIndicator(AudioLoader);
  const SystemManager& device = *SystemManager::Instance;
  if (device.HeadphonesAvailable()) return ListenThroughHeadphones();

  headphonesWasAvailable = false;
  HidePlayPauseButton();
  ShowListeningDialogue();
  const bool reading = Screen2FullyOpen || Screen5::Instance->IsOpenOrOpening();
  if (!device.IsPhone() || !device.IsListeningAvailable() || reading) return Interrupt();
  // Until PlayingAudio turns true, the track is asked to play again in each frame.
  if (PlayingAudio) return;
  S2->PlaySelectedTrack();
  S2->ShowAudioSlider();
}

void Screen1::ListenThroughHeadphones() {
  // Only the first frame with headphones pauses, so that a track started at the ear does not run
  // on in them unasked. Later frames leave the playback alone.
  if (!std::exchange(headphonesWasAvailable, true)) PauseButtonHit();
  PlayButton->SetInteractable(true);
  ShowPlayPauseButton();
  HideListeningDialogue();
}

void Screen1::Interrupt() {
  if (!PlayingAudio) return;
  // Must come before PlayingAudio is cleared, or PlayPauseButton() would pick the play button and
  // leave the pause button showing.
  HidePlayPauseButton();
  S2->PauseSelectedTrack();
  PlayingAudio = false;
  S2->ShowAudioSlider();
}

// Interrupts both on leaving the app and on coming back to it; the second finds nothing playing
// and returns at once.
void Screen1::OnApplicationPause(bool) { Interrupt(); }

void Screen1::PlayButtonHit() {
  // The buttons change places only when S2 has started the track and PlayingAudio is set as well.
  if (!S2->PlaySelectedTrack() || !PlayingAudio) return;
  PlayButton->node().SetActive(false);
  PauseButton->node().SetActive(true);
  S2->ShowAudioSlider();
}

// Serves as a reset too, on closing and when headphones appear, so it offers the play button only
// if there is a clip to play.
void Screen1::PauseButtonHit() {
  PlayButton->node().SetActive(S2->IsClipAvailable());
  PauseButton->node().SetActive(false);
  S2->PauseSelectedTrack();
}

void Screen1::SetAudioPlaying(bool playing) {
  PlayingAudio = playing;
  Log("AudioPlaying::{}", playing ? "True" : "False");
}

void Screen1::ShowListeningDialogue() {
  const bool phone = SystemManager::Instance->IsPhone();
  PhoneCaptionImage->node().SetActive(phone);
  TabletCaptionImage->node().SetActive(!phone);
}

void Screen1::HideListeningDialogue() {
  PhoneCaptionImage->node().SetActive(false);
  TabletCaptionImage->node().SetActive(false);
}

void Screen1::HideAudioControls() {
  PlayButton->node().SetActive(false);
  PauseButton->node().SetActive(false);
  HideListeningDialogue();
}

void Screen1::FinishSpinners() {
  FinishIndicator(AudioLoader);
  PoiDetailBase::FinishSpinners();
}

void Screen1::OnManagerCompletedClosing(bool) {
  FinishSpinners();
  PauseButtonHit();
  PlayingAudio = false;
}

}  // namespace guide
