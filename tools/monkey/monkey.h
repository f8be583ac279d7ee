#pragma once

#include <random>

#include "drive/driver.h"

namespace monkey {

// Handles the app roughly and at random. Whatever it does is a driver command, so a run that goes
// wrong can be played again from its record.
class Monkey {
 public:
  Monkey(host::Session& session, uint32_t seed);

  void Act();
  // Calms the device and finds the way back to the map. Throws when that cannot be reached or used.
  void CheckTheMapStillWorks();
  const std::string& record() const { return record_; }

 private:
  template <class... Args>
  void Do(fmt::format_string<Args...> command, Args&&... args);
  float Between(float low, float high);
  bool OneIn(int count) { return Below(count) == 0; }
  size_t Below(size_t count) { return random_() % count; }
  std::string AnyPoint();
  void TapOn(const engine::Sighting& seen);
  void TapSomething();
  void Gesture();
  void ChangeTheWorld();
  bool TakeAStepBack();

  host::Session& session_;
  drive::Driver driver_;
  std::mt19937 random_;
  const host::SimulatedDevice::Location entrance_;
  std::string record_;
};

}  // namespace monkey
