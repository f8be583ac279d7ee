#include "ui/slow_speed_warning.h"

#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr Seconds kBannerFade = 0.5f;
constexpr Seconds kBlinkInterval = 4;
constexpr Seconds kBlinkFade = 1;
// Above and below the banner in its room.
constexpr float kRoomGap = 8;

}  // namespace

void UISlowSpeedWarning::OnAwake() {
  Instance = this;
  CG->alpha = 0;
  isOpen = false;
  dTime = 0;
}

void UISlowSpeedWarning::SetThemeColor(Color C) { fullBanner->Require<Image>().color = C; }

void UISlowSpeedWarning::showBanner() {
  if (std::exchange(isOpen, true)) return;
  dTime = 0;
  Manager->Open(0, Fade, kBannerFade);
}

void UISlowSpeedWarning::hideBanner() {
  if (!std::exchange(isOpen, false)) return;
  // A blink that outlasted the closing would bring the banner back for good.
  blink_.Kill();
  Manager->Close(0, Fade, kBannerFade);
}

void UISlowSpeedWarning::OnUpdate() {
  if (!isOpen) return;
  dTime += Time::Delta();
  if (dTime <= kBlinkInterval) return;
  blink_ = CG->FadeTo(fadeBool ? 0 : 1, kBlinkFade);
  dTime = 0;
  fadeBool = !fadeBool;
}

// While the banner fades out the room stays, or the page would slide under it.
void SlowBannerRoom::LateUpdate() {
  const UISlowSpeedWarning* warning = UISlowSpeedWarning::Instance.get();
  const bool shown = warning && warning->fullBanner && (warning->isOpen || warning->CG->alpha > 0);
  auto& element = node().Require<LayoutElement>();
  if (!shown) {
    if (element.settings().preferred.y != 0) element.Edit().preferred.y = 0;
    return;
  }
  Rect& banner = Rect::Of(*warning->fullBanner);
  const float height = banner.height() + 2 * kRoomGap;
  if (element.settings().preferred.y != height) element.Edit().preferred.y = height;
  // Both canvases are scaled alike; the move is in the banner's parent's units.
  const float scale = warning->fullBanner->parent()->world_scale().y;
  const float top = Rect::Of(node()).ScreenBox().max.y - kRoomGap * scale;
  const float move = (top - banner.ScreenBox().max.y) / scale;
  if (std::abs(move) > 0.01f) banner.SetAnchoredY(banner.anchored_position().y + move);
}

void AddSlowBannerRoom(Node& page) {
  View(page).Box("SlowBannerRoom").Height(0).With<SlowBannerRoom>();
}

void BuildSlowSpeedPanel(UIScreenManager& panel) {
  auto& warning = panel.AddScreen<UISlowSpeedWarning>(0, "SlowSpeedWarning");
  const View banner = View(warning).Row(8, {12, 8}).Named("Banner").Bind(warning.fullBanner);
  banner.Top(kFitContent, {kMargin, kBarHeight + kMargin});
  banner.Background(Theme::Get().color()).Corners().Shadow().PassTouches();
  banner.Icon("network_check", 20, kWhite);
  banner.Label("Slow connection. Content is still downloading.", kSmall.Colored(kWhite))
      .Grow()
      .Bind(warning.bannerText);
}

}  // namespace guide
