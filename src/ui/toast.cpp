/*
 * Puts a caption on the main canvas, holds it for a second, fades it for another and destroys it.
 * ShowToastAtPosition builds the box around its text and starts Dismiss, which holds the toast by
 * handle through both waits. Without a menu controller or main view, no toast is made.
 */
#include "ui/toast.h"

#include "engine/scene/resources.h"
#include "engine/text/unicode.h"
#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr Seconds kToastShown = 1;
constexpr Seconds kToastFade = 1;
constexpr float kToastPadding = 20;
constexpr TextStyle kToastText{.size = 14, .color = kWhite};
constexpr char kToastFont[] = "Fonts/SFUI/SF-UI-Text-Regular";

// Without its font resource, a toast is set in the regular face.
TextStyle ToastText() {
  TextStyle style = kToastText;
  if (const auto face = Resources::Load<FontFace>(kToastFont)) style.face = *face;
  return style;
}

}  // namespace

void ScreenSpaceToolTip::Awake() {
  if (const Node* master = FindNodeWithTag("MasterClass"))
    menuController = master->Get<MenuController>();
}

void ScreenSpaceToolTip::ShowToastAtPosition(std::string_view text_string, Vec2 position) {
  Node* canvas = menuController ? menuController->MainView.get() : nullptr;
  if (!canvas) return;
  const View toast = View(*canvas).Box("Toast").Background(kBlack).Corners().PassTouches();
  const View label = toast.Label(ToUpper(text_string), ToastText()).Named("text").Centered().Fill();
  auto& text = label.Get<Text>();
  text.SetWraps(false);
  // With both anchors in one corner, the size set next is absolute and does not stretch with the
  // canvas.
  toast.rect().SetAnchors({0, 0}, {0, 0});
  // The padding is added once to each dimension: text of 100 by 17 gives a box of 120 by 37, with
  // 10 on each side.
  toast.rect().SetSize(Vec2(text.PreferredWidth(), text.PreferredHeight(0)) + kToastPadding);
  toast.node().SetPosition({position, 0});
  StartRoutine(Dismiss(toast.node()));
}

// Runs on the toast maker, so a toast still goes away when its marker is cleared.
Routine ScreenSpaceToolTip::Dismiss(Handle<Node> toast) {
  co_await Wait(kToastShown);
  if (!toast) co_return;
  for (Graphic* graphic : toast->GetAllInChildren<Graphic>())
    graphic->CrossFadeAlpha(0, kToastFade);
  co_await Wait(kToastFade);
  Destroy(toast);
}

}  // namespace guide
