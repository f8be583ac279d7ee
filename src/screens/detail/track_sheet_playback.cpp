// The track sheet's player and its slider.

#include "content/content_controller.h"
#include "device/audio_manager.h"
#include "device/system_manager.h"
#include "engine/scene/resources.h"
#include "screens/detail/poi_detail_screen.h"
#include "screens/detail/track_sheet.h"

namespace guide {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

// DropPlayer raises load_number_, and the callback keeps the number of its own load. If load 4 is
// under way and the track changes, the number becomes 5 and the answer to load 4 is not taken
// over.
void Screen2::LoadSelectedTrack(Handle<LoadingIndicator> indicator) {
  DropPlayer();
  ClipLoading = true;
  const std::string path = SelectedRow().AudioPath();
  ContentController::Instance->retrieveContentAudio(
      this, path, [this, indicator, path, number = load_number_](MediaPlayerPtr player) mutable {
        // Finished before the number is compared, so that the indicator of a disowned load does
        // not stay up.
        FinishIndicator(indicator);
        if (number != load_number_) return;
        if (!player) LogWarning("Cannot load audio::{}", path);
        // After a failed load this is null, so the clip counts as neither loading nor available.
        CurrentTrackPlayer = std::move(player);
        ClipLoading = false;
      });
}

void Screen2::DropPlayer() {
  ++load_number_;
  AllowSleep();
  CurrentTrackPlayer = nullptr;
}

void Screen2::KeepAwake() {
  // A second call must not store kNeverSleep as the timeout to go back to.
  if (std::exchange(keeping_awake_, true)) return;
  TimeOutValue = std::exchange(Device::Get().sleep_timeout, Device::kNeverSleep);
}

void Screen2::AllowSleep() {
  if (std::exchange(keeping_awake_, false)) Device::Get().sleep_timeout = TimeOutValue;
}

Routine Screen2::PlayAudio() {
  if (!CurrentTrackPlayer) co_return;
  NativeAudio::MediaPlayer& player = *CurrentTrackPlayer;
  KeepAwake();
  // A paused player goes on from where it was; any other starts over with the slider at 0.
  if (player.IsPaused()) {
    player.UnPause();
  } else {
    player.Play();
    AudioSlider->SetValue(0);
  }
  Screen1::Instance->SetAudioPlaying(true);
  AudioSlider->SetInteractable(true);
  PlayingAudio = true;
  SystemManager& device = *SystemManager::Instance;
  if (!device.IsPhone() || device.HeadphonesAvailable()) co_return;
  // The time left, in seconds: at 30000 of 90000 milliseconds this gives 60.
  device.scheduleAudioNotification((player.GetDuration() - player.GetPlaybackTime()) /
                                   kMillisecondsPerSecond);
}

bool Screen2::PlaySelectedTrack() {
  StartRoutine(PlayAudio());
  return true;
}

void Screen2::PauseSelectedTrack() {
  if (CurrentTrackPlayer && CurrentTrackPlayer->IsPlaying()) {
    CurrentTrackPlayer->Pause();
    Screen1::Instance->SetAudioPlaying(false);
    ShowPosition();
  }
  // Done even when nothing was playing, since a track that has run out also comes through here.
  AllowSleep();
  PlayingAudio = false;
  SystemManager::Instance->cancelAudioNotification();
}

void Screen2::ResetClip() {
  AudioPlayTimeBucket = 0;
  if (CurrentTrackPlayer && CurrentTrackPlayer->IsPlaying()) CurrentTrackPlayer->Stop();
  DropPlayer();
  // The callback of a disowned load returns before it clears ClipLoading, so it is cleared here.
  PlayingAudio = ClipLoading = false;
  SystemManager::Instance->cancelAudioNotification();
}

void Screen2::OnUpdate() {
  if (DraggingAudioSlider || !PlayingAudio) return;
  if (!CurrentTrackPlayer || !CurrentTrackPlayer->Started()) return;
  AudioPlayTimeBucket += Time::Delta();
  ShowPosition();
  if (!CurrentTrackPlayer->HasCompleted()) return;
  // Needs the player, so it comes before DropPlayer. It also clears PlayingAudio, which keeps the
  // next frame from handling the same end again.
  PauseSelectedTrack();
  AudioSlider->SetValue(0);
  // Unlike ResetClip, this leaves AudioPlayTimeBucket alone, so the row can still be marked as
  // heard when the next track is selected.
  DropPlayer();
  Screen1::Instance->PauseButtonHit();
  playEndSound();
  QueueNextTrack();
  SystemManager::Instance->ShouldPlay = false;
}

void Screen2::playEndSound() {
  AudioManager::Instance->PlayClip(Resources::Load<AudioClip>("Sounds/after_sound"), 1);
}

void Screen2::QueueNextTrack() {
  Log("Queue Next Track");
  Screen1::Instance->QueueNextTrack();
}

// Callers must have checked that there is a player.
void Screen2::ShowPosition() {
  UpdateAudioSlider(CurrentTrackPlayer->GetPlaybackTime(), CurrentTrackPlayer->GetDuration());
}

void Screen2::UpdateAudioSlider(float time, float duration) {
  // A duration of 0 would divide by zero, so the slider then stays at its start.
  AudioSlider->SetValue(duration > 0 ? time / duration : 0);
}

void Screen2::OnAudioSliderEndDragging() {
  if (CurrentTrackPlayer && CurrentTrackPlayer->Started()) {
    // The reverse of UpdateAudioSlider: 0.25 of 120000 milliseconds seeks to 30000.
    const float milliseconds = AudioSlider->value() * CurrentTrackPlayer->GetDuration();
    CurrentTrackPlayer->SetPlaybackTime(static_cast<int>(milliseconds));
  }
  DraggingAudioSlider = false;
}

}  // namespace guide
