#pragma once

#include "support/widget_test.h"
#include "ui/loading_indicator.h"

namespace support {

// One tab's panel by itself, without the map or the tab bar.
class PanelTest : public WidgetTest {
 protected:
  void BuildPanel(void (*build)(guide::UIScreenManager&)) {
    using guide::UIScreenManager;
    Build([this, build](guide::View canvas) {
      guide::BuildLoadingIndicatorPanel(UIScreenManager::AddPanel(canvas.node(), "Loading", true));
      build(*(panel = UIScreenManager::AddPanel(canvas.node(), "Tab", true)));
    });
  }
  void EnterTab() {
    panel->Enable();
    panel->Open(0);
    Frames(2);
  }
  void LeaveTab() { panel->Disable(); }

  // The texts that are switched on under an object, in order, whether scrolled into view or not.
  static std::vector<std::string> TextsUnder(engine::Node& root) {
    std::vector<std::string> texts;
    for (const engine::Text* text : root.GetAllInChildren<engine::Text>()) {
      if (text->active() && !text->text().empty()) texts.push_back(text->text());
    }
    return texts;
  }
  static size_t Spinners() { return engine::FindComponents<guide::LoadingIndicator>().size(); }

  engine::Handle<guide::UIScreenManager> panel;
};

}  // namespace support
