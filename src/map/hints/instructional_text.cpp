/*
 * Fades hint texts in and out on one screen line, and sets up a hint that stands in the scene. A
 * request by type is counted first, then the old text fades out, the new one is set while the line
 * is clear, and it fades in. Types must be registered before they are requested.
 */
#include "map/hints/instructional_text.h"

#include "map/floors/floor_manager.h"
#include "map/labels/map_label.h"

namespace guide {
namespace {

constexpr Seconds kFadeTime = 0.5f;
constexpr int kLastQueue = 5000;

}  // namespace

void ScreenSpaceInstructionalText::Awake() {
  using enum InstructionalTextType;
  textCmp = node().Get<Text>();
  AddTextType(TapFloorToZoomIn, "TAP FLOOR TO ZOOM IN");
  AddTextType(ZoomOutToGoBackToFloorSelector, "ZOOM OUT TO GO BACK");
  AddTextType(ZoomOutToGoBackToBuilding, "ZOOM OUT TO GO BACK");
}

void ScreenSpaceInstructionalText::AddTextType(InstructionalTextType textType, std::string text) {
  // A type can be registered once; a repeat throws before its count is touched.
  if (!textLookup.emplace(textType, std::move(text)).second) {
    throw std::invalid_argument("that type of hint has a text already");
  }
  userInstructionCompletion[textType] = 0;
}

void ScreenSpaceInstructionalText::ShowTextType(InstructionalTextType textType) {
  currentTextType = textType;
  // The first request finds 0 and shows the text. The second finds 1, fades to an empty line and
  // leaves the count at 2, from which point the text counts as read. An unregistered type such as
  // None throws here.
  const bool first_time = userInstructionCompletion.at(textType)++ == 0;
  AnimateInNewText(first_time ? textLookup.at(textType) : "");
}

void ScreenSpaceInstructionalText::AnimateInNewText(std::string text) {
  FadeTo(clearWhite).OnComplete([this, text] { ShowNewText(text); });
}

void ScreenSpaceInstructionalText::ShowNewText(std::string text) {
  textCmp->SetText(std::move(text));
  FadeTo(kWhite);
}

void ScreenSpaceInstructionalText::ClearText() {
  FadeTo(clearWhite).OnComplete([this] { EraseTextImmediately(); });
}

bool ScreenSpaceInstructionalText::CurrentTextHasBeenRead() const {
  return textLookup.contains(currentTextType) && userInstructionCompletion.at(currentTextType) > 1;
}

Tween ScreenSpaceInstructionalText::FadeTo(Color color) {
  // Starting from the present colour lets a fade that is cut short go on without a jump.
  return TweenValue(*this, textCmp->color, color, kFadeTime,
                    [this](Color c) { UpdateTextTransparency(c); })
      .SetEase(Ease::kOutExpo)
      .Replacing("fade");
}

void ShowHint(InstructionalTextType type) {
  if (auto* hint = FindComponent<ScreenSpaceInstructionalText>()) hint->ShowTextType(type);
}

void SceneInstructionalText::Awake() {
  floorManager = FindComponent<FloorManager>();
  node().Add<ConstantSizer>();
  node().Add<FaceCameraAndHorizontallyAlign>();
  node().Require<Drawable>().material().render_queue = kLastQueue;
}

// Once only: the hint is put away for good when the selector first opens.
void SceneInstructionalText::Start() {
  if (floorManager) {
    floorManager->OnFloorSelectorEnabled.Add(this, &SceneInstructionalText::DisableThis);
  }
}

}  // namespace guide
