#pragma once

#include "core/app_specific_properties.h"
#include "engine/widgets/inspect.h"
#include "support/scene_test.h"
#include "ui/kit/kit.h"

namespace support {

// A scene with venue settings, in which a test builds a canvas and works it with one finger.
// Points are canvas units from the top left.
class WidgetTest : public SceneTest {
 protected:
  using Vec2 = engine::Vec2;
  using Phase = engine::Touch::Phase;

  guide::View Build(std::function<void(guide::View)> build) {
    return scene.root().AddChild("Canvas",
                                 [build](engine::Node& root) { build(guide::AsCanvas(root, 0)); });
  }

  static Vec2 Pixel(Vec2 point) { return {point.x * 2, engine::Screen().height - point.y * 2}; }
  void Finger(Phase phase, Vec2 pixel) {
    engine::Input::Get().Feed(0, phase, pixel);
    Frames(1);
  }
  void Drag(Vec2 from, Vec2 to, int frames) {
    Finger(Phase::kBegan, Pixel(from));
    for (float i = 1; i <= frames; ++i) Finger(Phase::kHeld, Pixel(glm::mix(from, to, i / frames)));
    Finger(Phase::kEnded, Pixel(to));
  }
  void TapAt(Vec2 point) { Drag(point, point, 0); }
  // Taps the text that is on screen.
  void Tap(std::string_view text) {
    const auto texts = engine::TextsOnScreen();
    const auto found = std::ranges::find(texts, text, &engine::Sighting::name);
    ASSERT_NE(found, texts.end()) << text;
    Finger(Phase::kBegan, found->position);
    Finger(Phase::kEnded, found->position);
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> names;
    for (const auto& text : engine::TextsOnScreen()) names.push_back(text.name);
    return names;
  }

  guide::AppSpecificProperties& venue =
      engine::CreateNode("Venue").Add<guide::AppSpecificProperties>();
};

}  // namespace support
