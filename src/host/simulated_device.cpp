/*
 * Plays the part of a device whose sensors, network and visitor are plain fields set from outside.
 * Advance drives what takes time: the sound and a waiting permission request. Plugin classes are
 * registered in the constructor and found by name through FindClass, and answers that come later
 * go to the app through PostReply.
 */
#include "host/simulated_device.h"

#include "engine/audio/audio_source.h"
#include "host/simulated_player.h"

namespace host {
namespace {

using namespace engine;

constexpr Seconds kTimeToAnswerPrompt = 0.5f;
constexpr Vec3 kUpright{0, -1, 0};
constexpr Vec3 kHeldForReading{0, -0.4f, -0.9f};

}  // namespace

SimulatedDevice::SimulatedDevice() {
  AddPositioningPlugin();
  AddPermissionsPlugin();
  AddAudioPlugins();
  AddBeaconPlugin();
  AddSystemClasses();
}

void SimulatedDevice::Advance(Seconds elapsed) {
  // Comes before the early return, so that sound runs on whether or not a request is waiting.
  AdvanceSound(elapsed);
  if (!permission_request_) return;
  permission_request_->age += elapsed;
  const bool decided = permission == Permission::kGranted || permission == Permission::kRefused;
  // A permission already decided is answered at the next Advance. Otherwise the request waits for
  // half a second, or for AnswerPermissionPrompt if prompt_for_permission is set.
  if (decided || (!prompt_for_permission && permission_request_->age >= kTimeToAnswerPrompt)) {
    AnswerPermissionPrompt(permission == Permission::kGranted ||
                           permission == Permission::kWillGrant);
  }
}

void SimulatedDevice::AnswerPermissionPrompt(bool grant) {
  // Taking the request out first means that it is answered once; with none waiting, `permission`
  // stays as it is.
  const auto request = std::exchange(permission_request_, std::nullopt);
  if (!request) return;
  permission = grant ? Permission::kGranted : Permission::kRefused;
  PostReply(request->object, request->method, grant ? request->granted : request->refused);
}

void SimulatedDevice::ReportBeacon(int major, int minor, float distance) {
  if (beacon_receiver_.empty()) return;
  // For example, 1, 2 and 0.5 are sent as "1,2,0.5".
  PostReply(beacon_receiver_, "addOrRenewNearby", fmt::format("{},{},{}", major, minor, distance));
}

void SimulatedDevice::AdvanceSound(Seconds elapsed) {
  frames_owed_ += static_cast<double>(elapsed) * kOutputRate;
  std::vector<Vec2> frames(static_cast<size_t>(frames_owed_), Vec2(0));
  // Keeps the fraction for the next call: of 735.6 frames owed, 735 are mixed now and 0.6 stays.
  // Dropping it would let the sound fall behind the clock.
  frames_owed_ -= frames.size();
  for (const auto& player : LivePlayers()) player->MixInto(frames);
  AudioSource::MixAll(frames);
  // Returns only after the mixing, so players and sources are worked through even when nobody
  // listens.
  if (!sound_sink) return;
  // Several sounds added together can exceed the range from -1 to 1.
  for (Vec2& frame : frames) frame = glm::clamp(frame, -1.0f, 1.0f);
  sound_sink(frames);
}

std::vector<std::shared_ptr<SimulatedPlayer>> SimulatedDevice::LivePlayers() const {
  std::vector<std::shared_ptr<SimulatedPlayer>> live;
  for (const auto& entry : players_) {
    // The list doesn't own the players. Locking skips those already gone and keeps the others
    // alive while the caller uses them.
    if (auto player = entry.lock(); player && !player->destroyed()) live.push_back(player);
  }
  return live;
}

int SimulatedDevice::live_player_count() const { return std::ssize(LivePlayers()); }

SimulatedDevice::AudioState SimulatedDevice::audio() const {
  AudioState state;
  for (const auto& player : LivePlayers()) {
    // Each player replaces the one before until a playing one is found, so with none playing the
    // last in the list remains.
    if (!state.playing) state = {player->playing(), player->url(), player->PositionMs()};
  }
  return state;
}

// glm::mod rounds towards minus infinity, so -90 becomes 270 and 450 becomes 90.
float SimulatedDevice::CompassHeading() const { return glm::mod(heading, 360.0f); }

Vec3 SimulatedDevice::Acceleration() const { return ear ? kUpright : kHeldForReading; }

Vec2 SimulatedDevice::LastLocation() const {
  return permission == Permission::kGranted ? Vec2(location.latitude, location.longitude) : Vec2(0);
}

Reachability SimulatedDevice::InternetReachability() const {
  if (!network) return Reachability::kNone;
  return wifi ? Reachability::kLocalAreaNetwork : Reachability::kCarrier;
}

Proximity SimulatedDevice::CurrentProximity() const {
  return ear ? Proximity::kNear : Proximity::kFar;
}

std::filesystem::path SimulatedDevice::DataFolder() const {
  return data_folder.empty() ? Device::DataFolder() : std::filesystem::absolute(data_folder);
}

bool SimulatedDevice::OpenUrl(const std::string& url) {
  // Noted before the checks, so refused links are listed too.
  opened.push_back(url);
  if (!apps) return false;
  return !url_opener || url_opener(url);
}

void SimulatedDevice::ShowMessageBox(const std::string& title, const std::string& text,
                                     const std::string& button) {
  message_box = {title, text, button};
}

void SimulatedDevice::ShowWaitingIndicator(const std::string& title, const std::string& text) {
  waiting_indicator = {title, text};
}

PluginObjectPtr SimulatedDevice::FindClass(std::string_view name) {
  const auto found = classes_.find(name);
  return found == classes_.end() ? nullptr : found->second;
}

PluginObjectPtr SimulatedDevice::CurrentActivity() { return activity_; }

}  // namespace host
