/*
 * Declares the state that the audio detail view keeps between frames, and the handles that its
 * layout binds. PlayingAudio, headphonesWasAvailable and the two pending routines together settle
 * what UpdateListening() does next.
 */
#pragma once

#include "screens/detail/poi_detail_base.h"

namespace guide {

// The detail view of a POI with audio. It decides when the track may play, and passes a POI without
// audio on to Screen12.
class Screen1 : public PoiDetailBase {
 public:
  static inline Handle<Screen1> Instance;
  Handle<Rect> PlayButtonPosition;
  Handle<Control> TextOnlyButton;
  Handle<Text> TextOnlyLabel;
  // Picks the button that PlayPauseButton() returns, so hide the current button before changing
  // this.
  bool PlayingAudio = false;
  Handle<Image> PhoneCaptionImage, TabletCaptionImage;
  Handle<Control> PlayButton, PauseButton;
  // Whether the last listening check found headphones; a change from false to true pauses the
  // track once.
  bool headphonesWasAvailable = false;
  Handle<LoadingIndicator> AudioLoader;

  void PlayButtonHit();
  void PauseButtonHit();
  void SetAudioPlaying(bool playing);
  void QueueNextTrack();
  void ShowListeningDialogue();
  void HideListeningDialogue();
  void ShowPlayPauseButton() { PlayPauseButton().SetActive(true); }
  void HidePlayPauseButton() { PlayPauseButton().SetActive(false); }
  // Only the transcript button comes and goes with these two; the favourite button is not touched
  // here.
  void ShowTopButtons() override { TextOnlyButton->node().SetActive(true); }
  void HideTopButtons() override { TextOnlyButton->node().SetActive(false); }
  void OnTrackListIndexChanged(int index) override;

  void SetThemeColor(Color C) override;
  void SetCurrentPOI(PoiPtr POI) override;
  void OnAwake() override;
  void OnUpdate() override;
  void OnManagerCompletedClosing(bool RealChange) override;

 protected:
  void OnApplicationPause(bool paused) override;
  void FinishSpinners() override;

 private:
  Node& PlayPauseButton() const { return (PlayingAudio ? PauseButton : PlayButton)->node(); }
  void OpenWithAudio(PoiPtr poi);
  void OpenAsText(PoiPtr poi);
  void Load(PoiPtr poi);
  void LoadTrack(std::string spinner_text);
  void FollowTrackChange();
  void HideAudioControls();
  void UpdateListening();
  void ListenThroughHeadphones();
  void Interrupt();

  // Starting either wait again stops the earlier one. While pending_track_change_ runs,
  // UpdateListening() holds still.
  RoutineHandle pending_load_, pending_track_change_;
};

}  // namespace guide
