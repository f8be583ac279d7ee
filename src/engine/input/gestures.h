#pragma once

#include "engine/input/input.h"

namespace engine {

// Recognises something in the touches that are handed to its object. A touch goes to the nearest
// object with gestures at or above the widget that it came down on. Off the widgets it goes, while
// the full-screen layer is enabled, to the collider under it if that has gestures, else to the
// layer.
class Gesture : public Component {
 public:
  // Between the fingers, in pixels from the bottom left.
  Vec2 screen_position() const { return screen_position_; }
  const std::vector<Touch>& active_touches() const { return touches_; }
  // Ends it; it starts anew once all its fingers have lifted.
  void Cancel();

  // Also call its object's methods "OnTap", "OnTransformStart", "OnTransform" and
  // "OnTransformComplete" by name, with a pointer to the gesture.
  bool send_messages = false;

 protected:
  void OnDisable() override;
  // Runs in every frame in which it has touches, lifted ones included.
  virtual void Track() = 0;
  // Its last finger has lifted, or it was cancelled.
  virtual void Reset() = 0;

  std::vector<Touch> touches_;
  Vec2 screen_position_{0};

 private:
  friend class GestureDispatcher;
  bool cancelled_ = false;
};

// One finger down and up without wandering.
class TapGesture : public Gesture {
 public:
  Event<> tapped;

 protected:
  void Track() override;
  void Reset() override { failed_ = false; }

 private:
  bool failed_ = false;
};

// A pan with any number of fingers, or a twist or pinch with two.
class TransformGesture : public Gesture {
 public:
  enum class Type { kTranslation = 1, kRotation = 2, kScaling = 4 };

  explicit TransformGesture(Type type)
      : type(type), fewest_fingers(type == Type::kTranslation ? 1 : 2) {}

  const Type type;
  size_t fewest_fingers;
  // Since the last update: pixels; degrees counter-clockwise; a factor, above 1 as fingers spread.
  Vec2 deltaPosition{0};
  float deltaRotation = 0;
  float deltaScale = 1;
  // A gesture that has started always completes, also when it is cancelled.
  Event<> started, transformed, completed;

 protected:
  void Track() override;
  void Reset() override;

 private:
  bool Measure(Vec2 middle, Vec2 span);
  bool PastThreshold() const;
  void Announce(const Event<>& event, std::string_view method);

  bool running_ = false;
  size_t finger_count_ = 0;
  // Where the fingers were when the last step was reported.
  Vec2 anchor_{0}, span_{0};
};

// Hands the touches that hit no widget to the gestures on its own object.
class FullscreenLayer : public Component {
 protected:
  void OnDisable() override;
};

// Starts handing out touches; Gesture components are deaf in a scene without it.
void EnableGestures();

}  // namespace engine
