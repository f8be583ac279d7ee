#pragma once

#include <map>

#include "core/guide.h"
#include "engine/widgets/text.h"

namespace guide {

class FloorManager;

enum class InstructionalTextType {
  TapFloorToZoomIn,
  ZoomOutToGoBackToFloorSelector,
  ZoomOutToGoBackToBuilding,
  None,
};

// One line on the screen that teaches the floor gestures. Each hint shows only the first time.
class ScreenSpaceInstructionalText : public Component {
 public:
  static constexpr Color clearWhite{1, 1, 1, 0};

  void AddTextType(InstructionalTextType textType, std::string text);
  void ShowTextType(InstructionalTextType textType);
  void AnimateInNewText(std::string text);
  void ShowNewText(std::string text);
  void UpdateTextTransparency(Color color) { textCmp->color = color; }
  void ClearText();
  void EraseTextImmediately() { textCmp->SetText(""); }
  bool CurrentTextHasBeenRead() const;

  Handle<Text> textCmp;
  InstructionalTextType currentTextType = InstructionalTextType::None;
  std::map<InstructionalTextType, std::string> textLookup;
  // How often each hint has been asked for.
  std::map<InstructionalTextType, int> userInstructionCompletion;

 protected:
  void Awake() override;

 private:
  Tween FadeTo(Color color);
};

// Asks the scene's hint line, if it has one.
void ShowHint(InstructionalTextType type);

// A hint that stands in the scene until the floor selector first opens.
class SceneInstructionalText : public Component {
 public:
  void EnableThis() { node().SetActive(true); }
  void DisableThis() { node().SetActive(false); }

  Handle<FloorManager> floorManager;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace guide
