#pragma once

#include "engine/input/input.h"
#include "engine/widgets/widget.h"

namespace engine {

// The object that a touch on `hit` presses, if any.
Rect* PressTarget(Rect* hit);
// False when a canvas group on or above the object locks it.
bool IsInteractable(const Rect& rect);

// Turns the first finger on a widget into presses, clicks and drags; further fingers are ignored.
class PointerRouter : public SceneSystem {
 public:
  void Step(Phase phase) override;

 private:
  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void BeginDrag(const Pointer& pointer);

  std::optional<int> finger_;
  Handle<Rect> hit_, pressed_, dragged_;
  bool strayed_ = false;
};

}  // namespace engine
