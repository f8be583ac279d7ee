/*
 * Combines the proximity sensor, the accelerometer and headset detection into one answer on
 * whether speech may be heard. Proximity messages and the update in each frame both maintain
 * ShouldPlay, which matters only on a phone without headphones. The remaining methods answer
 * questions about the device, such as its size, free space and natural orientation.
 */
#include "device/system_manager.h"

#include "core/app_specific_properties.h"
#include "device/native_audio.h"
#include "device/plugin_classes.h"
#include "engine/storage/files.h"

namespace guide {
namespace {

constexpr float kSmallestTabletInches = 6.8f;
constexpr Seconds kAwayFromEarTolerated = 1.0f;
// Shares of gravity.
constexpr float kUprightPull = 0.75f;
constexpr float kLeaningPull = 0.5f;
constexpr float kMostPullThroughScreen = 0.25f;

// A phone at the ear may lean sideways, as long as its screen stays vertical.
bool IsUpright(Vec3 acceleration) {
  const float down = -acceleration.y;
  // Tilted 45 degrees, the downward share is about 0.71, below the first limit. Sideways the pull
  // through the screen stays near 0, which passes; backwards it is about 0.71 too, which fails.
  return down > kUprightPull ||
         (down > kLeaningPull && std::abs(acceleration.z) < kMostPullThroughScreen);
}

}  // namespace

void SystemManager::Awake() {
  Instance = this;
  Device::Get().gyroscope_enabled = true;
  Expose<Proximity>("OnProximityChange", [this](Proximity now) { OnProximityChange(now); });
  Expose<std::string>("DebugLog", [this](std::string text) { DebugLog(text); });
}

void SystemManager::Start() {
  Device::Get().SetProximityReceiver(node());
  // Feeds the present reading through the handler, so the state is right before any change is
  // reported.
  OnProximityChange(Device::Get().CurrentProximity());
}

void SystemManager::Update() {
  // Adds up the time spent away from the ear; one near reading resets it, so a short slip does not
  // stop the audio.
  ProximityBucket = ProximitySensorNear ? 0 : ProximityBucket + Time::Delta();
  if (ProximityBucket > kAwayFromEarTolerated) ShouldPlay = false;
  OrientationIsCorrect = IsUpright(Device::Get().Acceleration());
  if (OrientationIsCorrect && ProximitySensorNear) ShouldPlay = true;
}

void SystemManager::OnProximityChange(Proximity proximity) {
  ProximitySensorNear = proximity == Proximity::kNear;
  if (!ProximitySensorNear) return;
  if (OrientationIsCorrect) ShouldPlay = true;
  ProximityBucket = 0;
}

bool SystemManager::IsListeningAvailable() const {
  return HeadphonesAvailable() || (IsPhone() && ShouldPlay);
}

bool SystemManager::HeadphonesAvailable() const {
  if (Device::Get().editor_mode) return !AppSpecificProperties::Instance->FakeTabletInEditor;
  return DetectHeadset::Detect();
}

bool SystemManager::IsPhone() const {
  if (Device::Get().editor_mode) return false;
  // The diagonal in pixels over the dots per inch gives inches: 1080 by 2400 at 400 dpi is about
  // 6.6, a phone.
  return glm::length(Screen().size()) / Screen().dpi < kSmallestTabletInches;
}

bool SystemManager::enoughFreeDiskSpace(int MB) const {
  return FreeBytes(Device::Get().DataFolder()) >= MB * kMegabyte;
}

bool SystemManager::HasPhoneFunctionality() const {
  const Plugin telephony = Plugin::Class(kTelephonyClass).New(Plugin::CurrentActivity());
  return telephony.Call<int>("getPhoneType") != PHONETYPE_NONE;
}

int SystemManager::GetDeviceDefaultOrientation() {
  if (!mWindowManager) {
    const Plugin activity = Plugin::CurrentActivity();
    mWindowManager = activity.Call<Plugin>("getSystemService", "window");
    mConfig = activity.Call<Plugin>("getResources").Call<Plugin>("getConfiguration");
  }
  const int rotation = mWindowManager.Call<Plugin>("getDefaultDisplay").Call<int>("getRotation");
  // A quarter turn swaps the orientations. A screen that reads portrait at 90 degrees is landscape
  // when unturned, hence a tablet, as is one that reads landscape at 0.
  const bool turned = rotation == ROTATION_90 || rotation == ROTATION_270;
  const int tablet_orientation = turned ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
  return mConfig.Field<int>("orientation") == tablet_orientation ? TABLET : PHONE;
}

}  // namespace guide
