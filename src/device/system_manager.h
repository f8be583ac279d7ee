#pragma once

#include "core/guide.h"
#include "engine/bridge/device.h"
#include "engine/bridge/plugin.h"

namespace guide {

// Decides whether spoken audio may play: through headphones, or on a phone held to the ear.
class SystemManager : public Component {
 public:
  // The platform's numbers for phone types, orientations and display rotations.
  static constexpr int PHONETYPE_NONE = 0;
  static constexpr int ORIENTATION_UNDEFINED = 0, ORIENTATION_PORTRAIT = 1,
                       ORIENTATION_LANDSCAPE = 2;
  static constexpr int ROTATION_0 = 0, ROTATION_90 = 1, ROTATION_180 = 2, ROTATION_270 = 3;
  // Kinds of device.
  static constexpr int PHONE = 0, PHONE_UPSIDEDOWN = 1, TABLET = 2, TABLET_LEFT = 3;

  static inline Handle<SystemManager> Instance;

  bool IsListeningAvailable() const;
  bool HeadphonesAvailable() const;
  bool IsPhone() const;
  bool PhoneNearEar() const { return ProximitySensorNear; }
  bool _shouldPlay() const { return ShouldPlay; }
  void stopPollingForAudio() { ShouldPlay = false; }
  void StopPollingForAudio() { stopPollingForAudio(); }
  bool enoughFreeDiskSpace(int MB) const;
  bool HasPhoneFunctionality() const;
  // PHONE or TABLET, by which way up the screen is when it is not turned.
  int GetDeviceDefaultOrientation();

  // Messages from the platform.
  void OnProximityChange(Proximity proximity);
  void DebugLog(const std::string& A) { Log("FromAndroid::{}", A); }

  // This platform has nothing to do for these.
  void startPollingForAudio() {}
  void scheduleAudioNotification(int /*seconds*/) {}
  void cancelAudioNotification() {}
  void resetNotificationSchedule() {}
  void setStatusBarHidden() {}
  void setStatusBarVisible() {}
  void EnsureProximityIsNotMonitored() {}
  bool didPlayEndSound() const { return false; }

  // Set when the phone is upright and near the ear; cleared a second after it has left the ear.
  bool ShouldPlay = false;
  bool OrientationIsCorrect = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool ProximitySensorNear = false;
  // For how long the sensor has read far.
  Seconds ProximityBucket = 0;
  Plugin mConfig;
  Plugin mWindowManager;
};

}  // namespace guide
