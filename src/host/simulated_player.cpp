/*
 * Answers the audio plugin's calls by name from one playback and a few flags. A local file is read
 * in the constructor; other sounds are downloaded, and the first Prepare after the download ends
 * makes the clip. Nothing announces this, so the app has to ask through IsReadyToPlay, HasFailed
 * or Start.
 */
#include "host/simulated_player.h"

#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace host {
namespace {

using namespace engine;

constexpr std::string_view kFileScheme = "file://";
constexpr double kMsPerSecond = 1000;

}  // namespace

SimulatedPlayer::SimulatedPlayer(std::string url) : url_(std::move(url)) {
  if (!url_.starts_with(kFileScheme)) {
    download_.emplace(url_, engine::WebRequest::Method::kGet, engine::AudioClip::kMostFileBytes);
  } else if (auto bytes = ReadFile(url_.substr(kFileScheme.size()))) {
    playback_.clip = Read(std::move(*bytes));
  } else {
    LogWarning("Cannot find the sound {}", url_);
  }
  AnswerQueries();
  AnswerCommands();
}

void SimulatedPlayer::AnswerQueries() {
  On("IsReadyToPlay", [this] { return Prepare(); });
  // Prepare has to run first, as it may end the download. Having neither clip nor download then
  // means failure.
  On("HasFailed", [this] { return !Prepare() && !download_; });
  On("Started", [this] { return started_; });
  On("IsPlaying", [this] { return playing(); });
  On("IsPaused", [this] { return paused_; });
  // Stop clears started_, so a stopped sound doesn't count as completed.
  On("HasCompleted", [this] { return started_ && !paused_ && !playing() && AtEnd(); });
  On("GetDuration", [this] { return DurationMs(); });
  On("GetPlaybackTime", [this] { return PositionMs(); });
}

void SimulatedPlayer::AnswerCommands() {
  On("Start", [this] { Start(); });
  On("Stop", [this] { Stop(); });
  // Only a playing sound becomes paused, so UnPause can't start one that was never playing.
  On("Pause", [this] { paused_ |= std::exchange(playback_.playing, false); });
  On("UnPause", [this] { playback_.playing |= std::exchange(paused_, false); });
  On("SetPlaybackTime", [this](const PluginArguments& arguments) {
    // In a sound of 3000 ms, 5000 becomes 3 seconds. Without a clip the duration is 0, and so is
    // the result.
    playback_.time = std::clamp(std::get<int>(arguments.at(0)), 0, DurationMs()) / kMsPerSecond;
  });
  On("Destroy", [this] {
    Stop();
    download_.reset();
    playback_.clip = nullptr;
    destroyed_ = true;
  });
}

bool SimulatedPlayer::Prepare() {
  if (download_ && download_->done()) {
    if (download_->failed()) {
      LogWarning("Cannot fetch the sound: {}", download_->failure());
    } else {
      playback_.clip = Read(std::string(download_->body()));
    }
    // Dropping the request makes sure that its result is handled, and a failure logged, just once.
    download_.reset();
  }
  return playback_.clip != nullptr;
}

AudioClipPtr SimulatedPlayer::Read(std::string bytes) const {
  AudioClipPtr clip = AudioClip::FromFileBytes(std::move(bytes));
  if (!clip) LogWarning("Cannot read the sound at {}: it is no MP3, Ogg, FLAC or WAV", url_);
  return clip;
}

int SimulatedPlayer::PositionMs() const { return std::lround(playback_.time * kMsPerSecond); }

int SimulatedPlayer::DurationMs() const {
  return playback_.clip ? std::lround(playback_.clip->duration() * kMsPerSecond) : 0;
}

// Compares rounded milliseconds, so 2.9997 of 3 seconds counts as the end.
bool SimulatedPlayer::AtEnd() const { return PositionMs() >= DurationMs(); }

void SimulatedPlayer::Start() {
  // A Start that comes too early is not remembered; the app must call it again.
  if (!Prepare()) return;
  // A finished sound begins anew, while any other goes on from its present position.
  if (AtEnd()) playback_.time = 0;
  started_ = playback_.playing = true;
  paused_ = false;
}

void SimulatedPlayer::Stop() {
  started_ = paused_ = playback_.playing = false;
  playback_.time = 0;
}

void SimulatedPlayer::MixInto(std::span<Vec2> output) { playback_.MixInto(output); }

}  // namespace host
