#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/ui_screen_manager.h"

namespace guide {

// A spinning ring that is laid over something while it loads.
class LoadingIndicator : public Component {
 public:
  Handle<Rect> RT;
  Handle<Rect> Spinner;

  void Finish() { Destroy(&node()); }

 protected:
  void Awake() override { RT = Rect::Of(node()); }
  void Update() override;
};

// Finishes the indicator unless it is gone already, and forgets it.
void FinishIndicator(Handle<LoadingIndicator>& indicator);

// Makes loading indicators, each in the middle of its parent but for the offset.
class LoadingIndicatorScreen : public UIScreen {
 public:
  static inline Handle<LoadingIndicatorScreen> Instance;
  Handle<Node> IndicatorTemplate;
  Handle<Image> SpinnerDark, SpinnerLight;
  Handle<Text> title_t;

  Handle<LoadingIndicator> CreateIndicator(Rect& Parent, Vec2 Offset = {0, 0},
                                           std::string text = {});
  // For dark grounds.
  Handle<LoadingIndicator> CreateLightIndicator(Rect& Parent, Vec2 Offset = {0, 0},
                                                std::string text = {});

  void OnAwake() override;

 private:
  LoadingIndicator& Create(Rect& parent, Vec2 offset, std::string text, const Image& spinner);
};

void BuildLoadingIndicatorPanel(UIScreenManager& panel);

}  // namespace guide
