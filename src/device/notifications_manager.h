#pragma once

#include "core/guide.h"

namespace guide {

// The place for local notifications, which this platform does without.
class NotificationsManager : public Component {
 public:
  static inline Handle<NotificationsManager> Instance;

  void Register() {}
  bool AlreadyRegistered() const { return Registered; }
  void ScheduleLocalNotification(const std::string& /*Title*/, const std::string& /*Body*/,
                                 const std::string& /*ImageName*/, int /*BadgeNumber*/,
                                 const std::string& /*SoundName*/) {}

 protected:
  void Awake() override { Instance = this; }

 private:
  bool Registered = false;
};

// The place for the visitor's own settings, of which there are none.
class UserSettings : public Component {};

}  // namespace guide
