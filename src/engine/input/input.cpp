/*
 * Collects touch and key reports between frames and applies them in the input phase. Feed only
 * queues; Step ages the touches of the last frame, then applies reports in order until one has to
 * wait. A lifted touch thus stays visible for one frame.
 */
#include "engine/input/input.h"

namespace engine {

void Input::Feed(int touch_id, Touch::Phase phase, Vec2 position) {
  queued_touches_.push_back({touch_id, phase, position});
}

void Input::CancelTouches() {
  queued_touches_.clear();
  // Sent as reports, so that the touches are seen as cancelled in the next frame before they go.
  for (const Touch& touch : touches_) Feed(touch.id, Touch::Phase::kCancelled, touch.position);
}

bool Input::KeyReleased(std::string_view name) const {
  return std::ranges::any_of(keys_, [name](const KeyEvent& key) {
    return key.kind == KeyEvent::Kind::kUp && key.text == name;
  });
}

bool Input::IsPointerOverUi(std::optional<int> touch_id) const {
  return std::ranges::any_of(touches_, [touch_id](const Touch& touch) {
    // Without an id each touch is compared with itself, which always matches.
    return touch.over_ui && touch.id == touch_id.value_or(touch.id);
  });
}

void Input::Step(Phase phase) {
  if (phase != Phase::kInput) return;
  keys_ = std::exchange(queued_keys_, {});
  std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : touches_) {
    touch.phase = Touch::Phase::kHeld;
    touch.delta = {0, 0};
  }
  while (!queued_touches_.empty() && Apply(queued_touches_.front())) queued_touches_.pop_front();
}

// False when the report has to wait for the next frame.
bool Input::Apply(const Report& report) {
  const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
  if (touch == touches_.end()) {
    // Reports for a finger that is not down are dropped.
    if (report.phase != Touch::Phase::kBegan) return true;
    Node* widget = widget_at ? widget_at(report.position) : nullptr;
    touches_.push_back({.id = report.id,
                        .position = report.position,
                        .start = report.position,
                        .widget = widget,
                        .over_ui = widget != nullptr});
    return true;
  }
  // A touch that began or ended in this frame takes no more reports. A quick tap therefore shows
  // its start now and its end a frame later, and the reports queued behind it wait too.
  if (touch->phase != Touch::Phase::kHeld) return false;
  // Several moves may arrive in one frame; 3 and then 4 pixels give 7.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  if (report.phase != Touch::Phase::kBegan) touch->phase = report.phase;
  return true;
}

}  // namespace engine
