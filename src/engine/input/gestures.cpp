/*
 * Hands new touches to gestures and turns their movement into taps, pans, twists and pinches. In
 * the gestures phase the dispatcher picks the gestures for each touch that began, gives them their
 * own copies, then updates those copies and calls Track. Lifted touches are dropped only after
 * Track has seen them, and the last one to go resets the gesture. Cancelling mutes a gesture until
 * then.
 */
#include "engine/input/gestures.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// How far a finger may wander and still be at rest.
float Slop() {
  constexpr float kInches = 0.05f;
  // At 200 dots per inch this is 10 pixels.
  return kInches * Screen().dpi;
}

std::vector<Gesture*> GesturesOn(const Node& node) {
  std::vector<Gesture*> gestures;
  for (const auto& component : node.components()) {
    auto* gesture = dynamic_cast<Gesture*>(component.get());
    if (gesture && gesture->active()) gestures.push_back(gesture);
  }
  return gestures;
}

std::vector<Gesture*> GesturesFor(const Touch& touch) {
  for (const Node* node = touch.widget; node; node = node->parent()) {
    if (node->Get<Gesture>()) return GesturesOn(*node);
  }
  // A touch that came down on a widget ends here, even if no gesture was found above it; it never
  // falls through to the scene or the layer.
  const FullscreenLayer* layer = touch.over_ui ? nullptr : FindComponent<FullscreenLayer>();
  if (!layer || !layer->enabled()) return {};
  if (const Camera* camera = Camera::Main()) {
    for (const RayHit& hit : RaycastAll(camera->ScreenPointToRay(touch.position))) {
      // Hits without a gesture are passed over.
      if (hit.collider->node().Get<Gesture>()) return GesturesOn(hit.collider->node());
    }
  }
  return GesturesOn(layer->node());
}

// Signed, from -180 to 180, counter-clockwise positive: from (1, 0) to (0, 1) gives 90.
float DegreesBetween(Vec2 from, Vec2 to) {
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

// Keeps each gesture's touches up to date.
class GestureDispatcher : public SceneSystem {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::kGestures) return;
    const std::vector<Touch>& touches = Input::Get().touches();
    for (const Touch& touch : touches) {
      if (touch.phase != Touch::Phase::kBegan) continue;
      for (Gesture* gesture : GesturesFor(touch)) {
        // A gesture can take several touches but must be listed once, or it would advance twice in
        // a frame.
        if (std::ranges::count(busy_, gesture, &Handle<Gesture>::get) == 0)
          busy_.push_back(gesture);
        gesture->touches_.push_back(touch);
      }
    }
    for (Gesture* gesture : busy_) {
      // A handler run by an earlier gesture may have destroyed this one, which leaves its handle
      // empty.
      if (gesture) Guard([&] { Advance(*gesture, touches); });
    }
    std::erase_if(busy_,
                  [](const Gesture* gesture) { return !gesture || gesture->touches_.empty(); });
  }

 private:
  static void Advance(Gesture& gesture, const std::vector<Touch>& touches) {
    for (Touch& own : gesture.touches_) {
      const auto now = std::ranges::find(touches, own.id, &Touch::id);
      if (now != touches.end()) own = *now;
      if (own.phase == Touch::Phase::kCancelled) gesture.Cancel();
    }
    if (!gesture.cancelled_) gesture.Track();
    std::erase_if(gesture.touches_, [](const Touch& touch) { return touch.lifted(); });
    if (!gesture.touches_.empty()) return;
    gesture.cancelled_ = false;
    gesture.Reset();
  }

  std::vector<Handle<Gesture>> busy_;
};

void EnableGestures() {
  Input::Get();
  Scene::System<GestureDispatcher>();
}

void Gesture::Cancel() {
  // Without touches the flag must stay clear, or the next touch would be ignored until it lifted.
  if (touches_.empty() || std::exchange(cancelled_, true)) return;
  Reset();
}

void Gesture::OnDisable() { Cancel(); }

void FullscreenLayer::OnDisable() {
  // Touches already handed over would otherwise go on driving these gestures while the layer is
  // disabled.
  for (Gesture* gesture : GesturesOn(node())) gesture->Cancel();
}

void TapGesture::Track() {
  const Touch& touch = touches_.front();
  screen_position_ = touch.position;
  // Failure sticks until Reset, so a finger that wanders off and comes back is still no tap.
  failed_ |= touches_.size() > 1 || glm::distance(touch.start, touch.position) > Slop();
  if (failed_ || touch.phase != Touch::Phase::kEnded) return;
  tapped();
  if (send_messages) node().SendMessage("OnTap", this);
}

void TransformGesture::Track() {
  if (touches_.size() < fewest_fingers) return Reset();

  Vec2 middle{0};
  for (const Touch& touch : touches_)
    middle += touch.position / static_cast<float>(touches_.size());
  const Vec2 span = touches_.back().position - touches_.front().position;
  // The count alone would miss one finger replacing another in the same frame.
  const bool regrouped = finger_count_ != touches_.size() ||
                         std::ranges::count(touches_, Touch::Phase::kBegan, &Touch::phase) > 0;
  if (regrouped) {
    // The middle jumps when a finger comes or goes, so the gesture starts afresh from there.
    Reset();
    finger_count_ = touches_.size();
    screen_position_ = anchor_ = middle;
    span_ = span;
    return;
  }
  if (!Measure(middle, span)) return;
  if (!running_) {
    // The anchor stays put until the gesture starts, so slow movement adds up. With a slop of 10
    // pixels, three moves of 4 measure 4, 8 and 12, and the third starts it with the whole 12 as
    // its first delta.
    if (!PastThreshold()) return;
    running_ = true;
    Announce(started, "OnTransformStart");
  }
  screen_position_ = anchor_ = middle;
  span_ = span;
  // Checked again because a handler of the start may have cancelled the gesture.
  if (running_) Announce(transformed, "OnTransform");
}

// False when nothing that this gesture looks at has changed.
bool TransformGesture::Measure(Vec2 middle, Vec2 span) {
  if (type == Type::kTranslation) {
    deltaPosition = middle - anchor_;
    return middle != anchor_;
  }
  // Fingers less than a pixel apart give no usable direction or length, and scaling would divide
  // by almost nothing. The new span becomes the base and the frame is skipped.
  if (glm::length(span) < 1 || glm::length(span_) < 1) span_ = span;
  if (span == span_) return false;
  if (type == Type::kRotation) deltaRotation = DegreesBetween(span_, span);
  if (type == Type::kScaling) deltaScale = glm::length(span) / glm::length(span_);
  return true;
}

bool TransformGesture::PastThreshold() const {
  // Turns a twist into the pixels each finger travels around the middle: 6 degrees on a span of
  // 200 is about 10.5.
  const float arc = glm::radians(std::abs(deltaRotation)) * glm::length(span_) / 2;
  const float stretch = std::abs(deltaScale - 1) * glm::length(span_);
  return std::max({glm::length(deltaPosition), arc, stretch}) > Slop();
}

void TransformGesture::Reset() {
  finger_count_ = 0;
  // Cleared before the announcement, so a handler that cancels cannot complete the gesture twice.
  if (std::exchange(running_, false)) Announce(completed, "OnTransformComplete");
}

void TransformGesture::Announce(const Event<>& event, std::string_view method) {
  event();
  if (send_messages) node().SendMessage(method, this);
}

}  // namespace engine
