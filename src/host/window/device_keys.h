#pragma once

#include <set>

#include "host/session.h"

namespace host {

// The keys that stand in for the world: they walk the visitor and work the device's switches.
class DeviceKeys {
 public:
  static const char kHelp[];

  explicit DeviceKeys(Session& session) : session_(session) {}

  void Press(const std::string& key);
  void Release(const std::string& key) { held_.erase(key); }
  void Advance(engine::Seconds elapsed);

 private:
  // 1 while one of the first two keys is held, -1 for the other two.
  float Axis(const char* plus, const char* also_plus, const char* minus,
             const char* also_minus) const;

  Session& session_;
  std::set<std::string> held_;
};

}  // namespace host
