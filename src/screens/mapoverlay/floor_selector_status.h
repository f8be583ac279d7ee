#pragma once

#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// Names the floor that is in focus while the floors are spread.
class FloorSelectorStatus : public UIScreen {
 public:
  static constexpr int kIndex = 4;

  Handle<Text> StatusText;
  Color highColor;

  void FloorStateOutdoors() { FadeOut(); }
  void FloorSelected(int /*floor*/) { FadeOut(); }
  void FloorStateSelector();
  void FloorSelectorFloorInFocus(int floor);
  // The floor where the map shows the visitor.
  int GetCurrentFloorAFC() const;

  void SetThemeColor(Color C) override { highColor = C; }
  void OnAwake() override;
  void OnEnableEvent() override;
  void OnUpdate() override;

 private:
  void FadeOut();
  bool IsVisitorOn(int floor) const;

  std::optional<int> focus_;
  bool says_visitor_is_here_ = false;
};

}  // namespace guide
