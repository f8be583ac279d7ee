#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

// A finger on the screen. Positions are in pixels from the bottom left.
struct Touch {
  enum class Phase { kBegan, kHeld, kEnded, kCancelled };

  int id = 0;
  Phase phase = Phase::kBegan;
  Vec2 position{0};
  Vec2 start{0};
  // Movement since the last frame.
  Vec2 delta{0};
  // The widget that it came down on.
  Handle<Node> widget;
  bool over_ui = false;

  bool lifted() const { return phase == Phase::kEnded || phase == Phase::kCancelled; }
};

// A key going down or up, or typed text. Keys are named "P", "Return", "Backspace", "Left"...
struct KeyEvent {
  enum class Kind { kDown, kUp, kText };

  Kind kind = Kind::kDown;
  std::string text;
};

// This frame's touches and keys. The host feeds it between frames; it is up to date from the
// gestures phase on. A touch begins and ends in different frames.
class Input : public SceneSystem {
 public:
  static Input& Get() { return Scene::System<Input>(); }

  void Feed(int touch_id, Touch::Phase phase, Vec2 position);
  void Feed(KeyEvent event) { queued_keys_.push_back(std::move(event)); }
  void CancelTouches();

  const std::vector<Touch>& touches() const { return touches_; }
  const std::vector<KeyEvent>& keys() const { return keys_; }
  bool KeyReleased(std::string_view name) const;
  // Whether that touch, or without an id any touch, came down on a widget.
  bool IsPointerOverUi(std::optional<int> touch_id = {}) const;

  // Set by the widgets: the topmost one that takes a touch at a point.
  std::function<Node*(Vec2)> widget_at;
  // Set while a text field has the keyboard.
  bool editing_text = false;

  void Step(Phase phase) override;

 private:
  struct Report {
    int id;
    Touch::Phase phase;
    Vec2 position;
  };
  bool Apply(const Report& report);

  std::deque<Report> queued_touches_;
  std::vector<Touch> touches_;
  std::vector<KeyEvent> queued_keys_, keys_;
};

}  // namespace engine
