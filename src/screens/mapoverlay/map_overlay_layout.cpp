/*
 * Builds the widgets that lie over the map and binds each to a field of the screen or component
 * that later drives it. BuildMapOverlayPanel is the way in and runs one builder after another on
 * the same panel. The layout sets only starting places and looks; what is shown, faded or moved
 * afterwards is decided by the bound classes.
 */
#include "screens/mapoverlay/floor_selector_status.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "screens/mapoverlay/no_artwork_notice.h"
#include "screens/nearby/nearby_layout.h"
#include "ui/kit/kit.h"
#include "ui/ui_screen_manager.h"
#include "wayfinding/navigation_status.h"

namespace guide {
namespace {

using Overlay = UIMapOverlayScreen;

constexpr float kBelowStrip = kMapStripHeight + 8;

// A white capsule around its text, which lets touches through.
View Pill(View parent, float height) {
  // The height is fixed by the caller, while the fitter below lets the width follow the text, so a
  // longer message widens the capsule and never makes it taller.
  const View pill = parent.Row(6, {14, 0}).Named("Pill").Height(height).Background(kSurface);
  pill.Corners(Image::kRound).Shadow(10).PassTouches();
  return pill.With<ContentFitter>(FitterSettings{.width = true, .height = false});
}

void BuildProgressBar(Overlay& screen) {
  const View bar = View(screen).Box("ProgressBar").Top(kMapStripHeight).Background(kInk);
  // The screen shows and hides the bar through this image's node, so the fill and the caption,
  // being its children, come and go with it.
  bar.Bind(screen.ProgressBarImage);
  bar.Box("Fill").Fill().Background(kWhite).Themed().Bind(screen.ProgressBarFillImage);
  bar.Label("", kCaption.Colored(kWhite)).Fill().Centered().Bind(screen.ProgressBarLabel);
}

void BuildControls(UIScreenManager& panel) {
  auto& screen = panel.AddScreen<Overlay>(Overlay::kIndex, "MapOverlayScreen");
  screen.StartOpen = true;
  BuildProgressBar(screen);
  BackCaret(screen, "BackButton", BackPlace::kFloating)
      .Pin({0, 1}, {kMapCardMargin, -kBelowStrip})
      .OnClick(&screen, &Overlay::OnBackButtonClicked)
      .Bind(screen.BackButton);

  const View follow = RoundButton(screen, "FollowMeUIButton", "");
  follow.Pin({1, 0}, {-kMapCardMargin, Overlay::ScreenFollowMeBottomOffset}).Alpha(1);
  // ShowFollowing finds these two icons by the names "Active" and "Inactive" and uses them
  // unchecked, so a new name here needs the same change there.
  follow.Icon("navigation").Named("Active").Themed();
  follow.Icon("my_location").Named("Inactive");
  follow.OnClick(&screen, &Overlay::OnFollowMeButtonTapped)
      .Bind(screen.FollowMeUIButton)
      .Bind(screen.FollowMeUIButtonCG);

  // Beside the screen rather than on it, since that is closed while the carousel is open.
  const View holder = View(panel).Box("Directions").Fill();
  // The offset below is only where the button is built: the screen's OnAwake lifts it to the high
  // offset and switches it off until a work that can be reached is highlighted.
  PrimaryButton(holder, "NavigateMeToButton", "Take me there", "directions_walk")
      .Corners(Image::kRound)
      .Shadow(12)
      .Pad({14, 0, 18, 0})
      .Size(176, kTouchSize)
      .Pin({1, 0}, {-kMapCardMargin, Overlay::ScreenNavigateMeBottomOffset})
      .OnClick(&screen, &Overlay::OnNavigateMeToButtonTapped)
      .Bind(screen.NavigateMeToButton);
}

void BuildNotice(UIScreenManager& panel) {
  using Notice = UINoArtworkNearbyScreen;
  auto& screen = panel.AddScreen<Notice>(Notice::kIndex, "NoArtworkNearby");
  // The pill starts clear because UINoArtworkNearbyScreen::OnUpdate owns its alpha and fades it in
  // from 0.
  const View pill = Pill(screen, 28).Pin({0.5f, 0}, {0, 10}).Alpha(0).Bind(screen.pill);
  pill.Label("", kCaption).Lines(1).Bind(screen.content);
}

void BuildFloorStatus(UIScreenManager& panel) {
  auto& screen = panel.AddScreen<FloorSelectorStatus>(FloorSelectorStatus::kIndex, "FloorStatus");
  const View pill = Pill(screen, kMapPillHeight).Pin({0.5f, 1}, {0, -kMapPillTop});
  pill.Label("", kCaption.Colored(kInk)).Lines(1).Bind(screen.StatusText);
}

// Level with the follow-me button, and to its left.
void BuildNavigationBanner(View parent) {
  constexpr float kHeight = 64;
  // Puts the middle of a banner of the least height at the middle of the button: kBottom + 32
  // equals 40 + kButtonHeight / 2, whatever the button's height.
  constexpr float kBottom = Overlay::ScreenFollowMeBottomOffset - (kHeight - kButtonHeight) / 2;
  // The right inset keeps a column free for the follow-me button, with 8 units between the two.
  const View area = parent.Box("Navigation").Fill({0, 0, kButtonHeight + 8, 0});
  const View banner = area.Row(0, {kMargin, 10, 2, 10}).Named("NavigationStatus");
  // The bottom edge is fixed and the height fits the content, so a text of up to four lines makes
  // the banner grow upwards.
  banner.MinHeight(kHeight).Bottom(kFitContent, {kMapCardMargin, kBottom});
  banner.Background(kWhite).Themed().Corners(kLargeCorner).Shadow();

  auto& status = banner.Add<NavigationStatus>();
  banner.Alpha(0).Bind(status.CG);
  banner.Label("", kRowTitle.Colored(kWhite)).Lines(4).Grow().Bind(status.statusText);
  IconButton(banner, "ExitButtonAction", "close", kWhite)
      .MinWidth(kTouchSize)
      .OnClick(&status, &NavigationStatus::ExitButtonAction)
      .Bind(status.closeButton);
}

}  // namespace

// The notice reads the nearby strip and the carousel in each of its updates without a check, so a
// panel with the notice needs those two screens as well.
void BuildMapOverlayPanel(UIScreenManager& panel) {
  BuildControls(panel);
  BuildNotice(panel);
  BuildFloorStatus(panel);
  BuildZoneCarousel(panel);
  BuildNearbyStrip(panel);
  BuildNavigationBanner(panel);
}

}  // namespace guide
