#pragma once

#include "device/native_audio.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "screens/detail/track_row.h"
#include "ui/loading_indicator.h"

namespace guide {

// The sheet of a POI's tracks, and the owner of the one player. Lowered, its rows lie on one
// another with the selected one on top; raised, they form a list.
class Screen2 : public UIScreen {
 public:
  // How much of the lowered sheet lies above the screen's lower edge.
  static constexpr float ScreenBottomOffset = 200;

  static inline Handle<Screen2> Instance;
  Handle<ToggleGroup> TG;
  // The first two are always there; the others are copies of the second.
  std::vector<Handle<UITrackListToggle>> Toggles;
  std::vector<std::string> TrackLabelCaptions;
  Handle<StackLayout> TrackListLayoutGroup;
  Handle<ScrollView> list_scroller;
  // The ground and the heading, which show only while the sheet is raised.
  Handle<CanvasGroup> backing;
  bool FullyOpen = false;
  Handle<Slider> AudioSlider;
  Handle<Text> AudioTimeLabel;
  Handle<Image> SliderBGImage, SliderFillImage, SliderHandleImage;
  int SelectedTrack = 0;
  MediaPlayerPtr CurrentTrackPlayer;
  // For how long the track has played since it was selected.
  Seconds AudioPlayTimeBucket = 0;
  bool PlayingAudio = false;
  bool ClipLoading = false;
  // The device's sleep timeout, put aside while a track plays.
  int TimeOutValue = 10;
  bool DraggingAudioSlider = false;
  Color CurrentThemeColor;

  // The list

  int TracksAvailable() const { return CurrentPOI ? std::ssize(CurrentPOI->cards) : 0; }
  std::string getSelectedTrackTitle() const;
  int getSelectedTrackID() const;
  float LoweredY() const { return ScreenBottomOffset - RT->height(); }
  void TrackButtonClicked(int index);
  void OnTrackIndexChanged(int index);
  void NextTrack();
  void SetTransitionClosed();
  void SetToggleColors(int index, Color background, Color text);

  // Playback

  bool IsClipLoading() const { return ClipLoading; }
  bool IsClipAvailable() const { return CurrentTrackPlayer != nullptr; }
  // Finishes the indicator when the answer arrives.
  void LoadSelectedTrack(Handle<LoadingIndicator> indicator);
  Routine PlayAudio();
  bool PlaySelectedTrack();
  void PauseSelectedTrack();
  void ResetClip();
  void QueueNextTrack();
  void playEndSound();

  void ShowAudioSlider() { AudioSlider->node().SetActive(true); }
  void HideAudioSlider() { AudioSlider->node().SetActive(false); }
  void UpdateAudioSlider(float time, float duration);
  void OnAudioSliderBeginDragging() { DraggingAudioSlider = true; }
  void OnAudioSliderEndDragging();
  void OnAudioSliderChanged(float) {}

  void SetThemeColor(Color C) override;
  void SetCurrentPOI(PoiPtr POI) override;
  void OnAwake() override;
  void OnUpdate() override;
  void OnBeginInPlaceTransition(Seconds Duration) override;
  void OnCompleteInPlaceTransition() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  UITrackListToggle& SelectedRow() const { return *Toggles.at(SelectedTrack); }
  void StackRows();
  void AddRow(int index);
  void FillRows();
  void MarkSelectedRow();
  void UnmarkSelectedRow(bool heard);
  void SetRowsInteractable(bool interactable);
  void SlideTo(float y, Seconds duration);

  // Also disowns a load that is under way.
  void DropPlayer();
  void ShowPosition();
  void KeepAwake();
  void AllowSleep();

  int load_number_ = 0;
  bool keeping_awake_ = false;
};

}  // namespace guide
