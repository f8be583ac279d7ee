/*
 * Turns keys into changes to the simulated device. Press works the switches and floors once per
 * call and notes the key in held_; Advance reads held_ through Axis and turns and walks the
 * visitor by the time that has passed, until Release removes the key.
 */
#include "host/window/device_keys.h"

namespace host {
namespace {

constexpr double kMetresPerSecond = 2.5;
constexpr float kDegreesPerSecond = 90;
// Holds along a meridian. A degree of longitude is shorter, which Advance makes up for.
constexpr double kMetresPerDegree = 111'195;

void Flip(bool& state, std::string_view name) {
  state = !state;
  engine::Log("[device] {} {}", name, state ? "on" : "off");
}

}  // namespace

const char DeviceKeys::kHelp[] = R"(Mouse:
  left button     one finger: tap, drag
  wheel           pinch
  right drag      twist
Keys:
  W, S, Up, Down       walk forward, back
  A, D, Left, Right    turn
  PageUp, PageDown     go one floor up, down
  O                    step outdoors, or back onto floor 0
  H                    headphones
  E                    hold the phone to the ear
  I                    Wi-Fi
  B                    background)";

void DeviceKeys::Press(const std::string& key) {
  held_.insert(key);
  SimulatedDevice& device = session_.device();
  int& floor = device.location.floor;
  const int floor_before = floor;
  // From outdoors both page keys lead to floor 0, since kNoFloor is no number to count from.
  if (key == "PageUp") floor = floor == guide::kNoFloor ? 0 : floor + 1;
  if (key == "PageDown") floor = floor == guide::kNoFloor ? 0 : floor - 1;
  if (key == "O") floor = floor == guide::kNoFloor ? 0 : guide::kNoFloor;
  if (floor != floor_before) engine::Log("[device] floor {}", floor);
  if (key == "H") Flip(device.headphones, "headphones");
  if (key == "E") Flip(device.ear, "ear");
  if (key == "I") Flip(device.wifi, "wifi");
  if (key == "B") {
    bool background = session_.background();
    Flip(background, "background");
    session_.SetBackground(background);
  }
}

float DeviceKeys::Axis(const char* plus, const char* also_plus, const char* minus,
                       const char* also_minus) const {
  // Opposite keys cancel and doubled ones count once: W with Up gives 1, W with S gives 0.
  return (held_.contains(plus) || held_.contains(also_plus)) -
         (held_.contains(minus) || held_.contains(also_minus));
}

void DeviceKeys::Advance(engine::Seconds elapsed) {
  SimulatedDevice& device = session_.device();
  // The added 360 keeps std::fmod's result from going negative: from heading 0, 0.1 seconds of
  // turning left gives 351, not -9.
  device.heading = std::fmod(
      device.heading + 360 + Axis("D", "Right", "A", "Left") * kDegreesPerSecond * elapsed, 360.0f);
  const double degrees =
      Axis("W", "Up", "S", "Down") * kMetresPerSecond * elapsed / kMetresPerDegree;
  const double heading = glm::radians(device.heading);
  // Heading 0 is north and 90 east. Dividing by the cosine keeps the pace even: at latitude 60 a
  // metre east takes twice the degrees of a metre north.
  device.location.longitude +=
      degrees * std::sin(heading) / std::cos(glm::radians(device.location.latitude));
  device.location.latitude += degrees * std::cos(heading);
}

}  // namespace host
