/*
 * Lays out the frames that screens are built in: canvas, pages, sheets, bars, scrolling lists and
 * dialog cards. The helpers that begin with As dress the view they are given and return it, while
 * the others add children to it. What those return is the part the caller goes on with, which is
 * not always the outermost: the scroll helpers return the content inside the scroller, and
 * SubtitledTitleBar returns the subtitle.
 */
#include "ui/kit/kit.h"

#include "ui/slow_speed_warning.h"

namespace guide {
namespace {

constexpr float kDialogWidth = 295;
constexpr float kTitleBarHeight = kBarHeight + 8;
constexpr float kTitleBarTop = 8;
constexpr float kTitleBarBottom = 4;

View ScrollContent(View parent, bool horizontal) {
  // Fill sizes the scroller in a plain box, and Grow does so in a parent that lays out its
  // children.
  const View view = parent.Box("Scroller").Fill().Grow();
  const View content = view.Box("Content");
  auto& scroller = view.Add<ScrollView>(content.rect());
  scroller.horizontal = horizontal;
  scroller.vertical = !horizontal;
  return content;
}

}  // namespace

View AsCanvas(View root, int sort_order) {
  return root.With<Canvas>(sort_order).With<CanvasScaler>(CanvasWidth());
}

View AsAboveTabBar(View screen) {
  screen.rect().SetPivot({0.5f, 1});
  return screen.Fill({0, 0, 0, kTabBarHeight});
}

View AsPage(View screen) { return AsAboveTabBar(screen).Background(kSurface).AsColumn(); }

View AsSheet(View sheet, float height) {
  sheet.Bottom(height).Background(kSurface).Corners(kLargeCorner).Shadow(24);
  // The sheet rests on the bottom edge, so only its upper corners are rounded.
  sheet.Get<Image>().square_bottom = true;
  return sheet;
}

View NavBar(View page, std::string title) {
  const View bar = page.Box("NavBar").Height(kBarHeight).Top(kBarHeight).Background(kSurface);
  // The inset of 56 on both sides keeps a long title clear of the back caret and still centred in
  // the bar.
  bar.Label(std::move(title), kHeading).Named("Title").Fill({56, 0}).Centered().Lines(1);
  Divider(bar).Bottom(kHairline);
  return bar;
}

View BackCaret(View parent, std::string name, BackPlace place) {
  constexpr std::string_view kIcon = "chevron_left";
  constexpr float kIconSide = 32;
  const View caret = place == BackPlace::kFloating
                         ? RoundButton(parent, std::move(name), kIcon, kTouchSize)
                         : IconButton(parent, std::move(name), kIcon);
  caret.Child("Icon").Size(kIconSide, kIconSide);
  // Only the nav bar's caret is placed here, at the left edge and halfway up. The caller places
  // the other kinds.
  if (place == BackPlace::kNavBar) caret.Pin({0, 0.5f}, {2, 0});
  return caret;
}

View TitleBar(View page, std::string title) {
  const View bar = page.Row(8, {kMargin, kTitleBarTop, 8, kTitleBarBottom}).Named("TitleBar");
  bar.Height(kTitleBarHeight);
  bar.Label(std::move(title), kTitle).Named("Title").Lines(1).Grow();
  Divider(bar).Floating().Bottom(kHairline);
  AddSlowBannerRoom(page.node());
  return bar;
}

View SubtitledTitleBar(View page, std::string title) {
  // The title stands where a TitleBar centres its own, so that it does not jump between tabs.
  constexpr float kTitleTop =
      kTitleBarTop + (kTitleBarHeight - kTitleBarTop - kTitleBarBottom - kTitle.line_height) / 2;
  const View bar = page.Column(0, {kMargin, kTitleTop, kMargin, 8}).Named("TitleBar");
  bar.Label(std::move(title), kTitle).Named("Title").Lines(1);
  const View subtitle = bar.Label("", kSmall).Lines(1);
  Divider(bar).Floating().Bottom(kHairline);
  AddSlowBannerRoom(page.node());
  return subtitle;
}

View ScrollColumn(View parent, float gap, Insets padding) {
  // The content is as tall as its rows, so it grows as they are added, and the scroller moves it
  // once it is taller than the view.
  return ScrollContent(parent, false).AsColumn(gap, padding).Top(kFitContent);
}

View ScrollRow(View parent, float gap, Insets padding) {
  const View content = ScrollContent(parent, true).AsRow(gap, padding);
  // Pivot and anchors hold the content to the left edge, so it widens to the right as items are
  // added. The anchors already give it the parent's full height, so the fitter sets the width
  // alone.
  content.rect().SetPivot({0, 0.5f});
  content.rect().SetAnchors({0, 0}, {0, 1});
  content.rect().SetSizeDelta({0, 0});
  return content.With<ContentFitter>(FitterSettings{.width = true, .height = false});
}

View Card(View parent, float gap, Insets padding) {
  return parent.Column(gap, padding).Named("Card").Background(kSurface).Corners().Shadow();
}

View AsDimmer(View box) { return box.Background(kBackdrop); }

View DialogCard(View screen) {
  AsDimmer(screen);
  // The later calls replace the corners and shadow that Card gives by default. The width is fixed
  // and the height follows the texts.
  return Card(screen, 0, 0).Corners(kLargeCorner).Shadow(40).Width(kDialogWidth).FitHeight();
}

Message DialogTexts(View card, std::string title, std::string text) {
  const View texts = card.Column(8, {20, 24, 20, 20});
  // Title first, then text: callers unpack the pair in this order.
  return {texts.Label(std::move(title), kHeading).Centered(),
          texts.Label(std::move(text), kBody.Colored(kMuted)).Centered()};
}

View DialogButton(View card, std::string name, std::string caption) {
  // Replaces the height that TextButton has just set.
  const View button = TextButton(card, std::move(name), std::move(caption)).Height(kBarHeight);
  Divider(button).Floating().Top(kHairline);
  return button;
}

}  // namespace guide
