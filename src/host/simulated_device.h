#pragma once

#include <functional>
#include <map>
#include <span>

#include "engine/bridge/device.h"

namespace host {

class PluginTable;
class SimulatedPlayer;

// The last two have not been asked for yet, and say what the visitor will answer.
enum class Permission { kGranted, kRefused, kWillGrant, kWillRefuse };

// Stands in for a phone's sensors, plugins and sound. Its state may be set at any time, also
// before there is a scene. Call Attach before building the app, and Advance once a frame.
class SimulatedDevice : public engine::Device {
 public:
  // The positioning plugin's fix; latitude and longitude 0 mean none.
  struct Location {
    double latitude = 0;
    double longitude = 0;
    int floor = 0;
  };
  // A pop-up of the system. The waiting indicator has no button.
  struct PopUp {
    std::string title;
    std::string text;
    std::string button;
  };
  // The player that is playing, or else the newest.
  struct AudioState {
    bool playing = false;
    std::string url;
    int ms = 0;
  };

  SimulatedDevice();

  // Lets time pass for the sound and for a permission request.
  void Advance(engine::Seconds elapsed);

  // What the world and the visitor do.
  Location location;
  float heading = 0;  // degrees clockwise from north
  Permission permission = Permission::kWillGrant;
  bool headphones = false;
  bool ear = false;     // upright and near
  bool wifi = true;     // without it the carrier serves
  bool network = true;  // without it every request fails
  int sdk_level = 33;
  // Empty for a temporary one.
  std::filesystem::path data_folder;
  // Sends a reading to the app, if it is ranging.
  void ReportBeacon(int major, int minor, float distance);

  // Whether a permission request waits for AnswerPermissionPrompt instead of answering itself.
  bool prompt_for_permission = false;
  bool permission_prompt_showing() const { return permission_request_.has_value(); }
  void AnswerPermissionPrompt(bool grant);

  std::optional<PopUp> message_box;
  std::optional<PopUp> waiting_indicator;
  void AnswerMessageBox() { message_box.reset(); }

  // What the app has done.
  std::vector<std::string> opened;
  // Whether some app takes the links the app hands over; without one the system refuses them.
  bool apps = true;
  bool location_updates = false;
  bool earpiece = false;
  AudioState audio() const;
  int live_player_count() const;

  // Each is optional. Sound comes as stereo frames at engine::kOutputRate, silence included.
  std::function<void(std::span<const engine::Vec2>)> sound_sink;
  // Whether the link was opened.
  std::function<bool(const std::string&)> url_opener;

  float CompassHeading() const override;
  engine::Vec3 Acceleration() const override;
  engine::Vec2 LastLocation() const override;
  engine::Reachability InternetReachability() const override;
  engine::Proximity CurrentProximity() const override;
  std::filesystem::path DataFolder() const override;
  bool OpenUrl(const std::string& url) override;
  void ShowMessageBox(const std::string& title, const std::string& text,
                      const std::string& button) override;
  void ShowWaitingIndicator(const std::string& title, const std::string& text) override;
  void HideWaitingIndicator() override { waiting_indicator.reset(); }
  std::shared_ptr<engine::PluginObject> FindClass(std::string_view name) override;
  std::shared_ptr<engine::PluginObject> CurrentActivity() override;

 private:
  // Where the answer goes, and its two texts.
  struct PermissionRequest {
    std::string object;
    std::string method;
    std::string granted;
    std::string refused;
    engine::Seconds age = 0;
  };

  // These are in simulated_plugins.cpp.
  PluginTable& AddClass(const std::string& name);
  PluginTable& AddClassWithObject(const std::string& name, const std::string& maker);
  void AddPositioningPlugin();
  void AddPermissionsPlugin();
  void AddAudioPlugins();
  void AddBeaconPlugin();
  void AddSystemClasses();

  void AdvanceSound(engine::Seconds elapsed);
  std::vector<std::shared_ptr<SimulatedPlayer>> LivePlayers() const;

  std::map<std::string, std::shared_ptr<engine::PluginObject>, std::less<>> classes_;
  std::shared_ptr<engine::PluginObject> activity_;
  std::vector<std::weak_ptr<SimulatedPlayer>> players_;
  std::optional<PermissionRequest> permission_request_;
  std::string beacon_receiver_;
  bool positioning_ready_ = false;
  double frames_owed_ = 0;
};

}  // namespace host
