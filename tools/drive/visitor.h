#pragma once

#include "drive/sight.h"

namespace drive {

inline constexpr engine::Seconds kFrame = 1.0f / 60;
inline constexpr engine::Seconds kDefaultPatience = 20;

// Works the app with fingers and keys, as a person would. Positions are in points from the top
// left. What cannot be done throws std::runtime_error.
class Visitor {
 public:
  explicit Visitor(host::Session& session) : session_(session) {}

  // Frames run as fast as they can, but no faster than real time while a request is under way.
  void Frame();
  void Wait(engine::Seconds seconds);
  // Runs frames until `holds`; false when `patience` runs out first.
  bool WaitFor(const std::function<bool()>& holds, engine::Seconds patience = kDefaultPatience);
  // Until the text names something on screen, and then a moment more if that is still arriving.
  void Until(std::string_view text, engine::Seconds patience = kDefaultPatience);
  void UntilGone(std::string_view text, engine::Seconds patience = kDefaultPatience);

  void Tap(std::string_view text);
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, engine::Seconds duration);
  void Pinch(engine::Vec2 center, float factor, engine::Seconds duration);
  // Clockwise.
  void Twist(engine::Vec2 center, float degrees, engine::Seconds duration);
  void Type(std::string text);
  void Key(const std::string& name);

  // What the last frame took, which does not include drawing.
  std::chrono::duration<double> last_frame_work() const { return last_frame_work_; }

  // The least real time that a frame takes while a request is under way.
  engine::Seconds request_pace = kFrame;
  // Runs after each frame; false stops whatever is being done.
  std::function<bool()> after_frame;

 protected:
  host::Session& session_;

 private:
  // `fingers` gives their positions for a progress of 0 to 1.
  void Stroke(engine::Seconds duration,
              const std::function<std::vector<engine::Vec2>(float)>& fingers);

  std::chrono::duration<double> last_frame_work_{0};
};

}  // namespace drive
