/*
 * Makes the shared buttons, slider, text field and pager from boxes added to a parent, and returns
 * the outer view for the caller to place, bind or restyle. The captioned buttons share one routine
 * for icon, caption and height, and differ in background and lettering. The slider, field and
 * pager get their behaviour from a component that is attached to the parts built here, so those
 * parts have to be made first.
 */
#include "ui/kit/kit.h"
#include "ui/mobile_pager.h"

namespace guide {
namespace {

// Without a colour, the lettering follows the theme.
View Lettered(View button, std::string caption, std::string_view icon, std::optional<Color> color) {
  const auto paint = [color](View part) { color ? part.Tint(*color) : part.Themed(); };
  button.AsRow(8, {kMargin, 0}).Along(Align::kCenter).Height(kButtonHeight).AsButton();
  if (!icon.empty()) paint(button.Icon(icon, 20));
  paint(button.Label(std::move(caption), kButtonText).Lines(1));
  return button;
}

}  // namespace

View PrimaryButton(View parent, std::string name, std::string caption, std::string_view icon) {
  // The white is only a base for the theme's colour, against which the fixed white lettering
  // stands out.
  const View button = parent.Box(std::move(name)).Background(kWhite).Corners().Themed();
  return Lettered(button, std::move(caption), icon, kWhite);
}

View SecondaryButton(View parent, std::string name, std::string caption, std::string_view icon) {
  const View button = parent.Box(std::move(name)).Background(kWhite).Corners().Outline().Themed();
  return Lettered(button, std::move(caption), icon, {});
}

View TextButton(View parent, std::string name, std::string caption, std::string_view icon) {
  const View button = Lettered(parent.Box(std::move(name)), std::move(caption), icon, {});
  // These calls come after Lettered to replace its padding and height. The minimum width keeps a
  // very short caption easy to hit.
  return button.Pad({8, 0}).Height(kTouchSize).MinWidth(kTouchSize);
}

View IconButton(View parent, std::string name, std::string_view icon, Color color) {
  const View button = parent.Box(std::move(name)).Size(kTouchSize, kTouchSize).AsButton();
  button.Icon(icon, kIconSize, color);
  return button;
}

View RoundButton(View parent, std::string name, std::string_view icon, float size) {
  const View button = parent.Box(std::move(name)).Size(size, size).Background(kSurface);
  button.Corners(Image::kRound).Shadow(12).AsButton();
  // An empty icon name leaves a bare disc with no Icon child. Otherwise the icon takes half the
  // diameter, so 24 on a button of 48.
  if (!icon.empty()) button.Icon(icon, size / 2);
  return button;
}

View SliderBar(View parent, std::string name) {
  constexpr float kHandle = 18, kThickness = 4;
  const View slider = parent.Box(std::move(name)).Height(kTouchSize);
  const View track = slider.Box("Track");
  track.rect().SetAnchors({0, 0.5f}, {1, 0.5f});
  // The track is one handle narrower than the slider, so the handle stays inside at both ends. On
  // a slider 200 wide the track is 182, from 9 to 191, and a handle centred on its right end
  // reaches exactly 200.
  track.rect().SetSizeDelta({-kHandle, kThickness});
  track.Box("Background").Fill().Background(kWhite).Corners().Themed(0.2f);
  const View fill = track.Box("Fill").Fill().Background(kWhite).Corners().Themed();
  const View handle = track.Box("Handle").Size(kHandle, kHandle).Background(kWhite);
  handle.Corners(Image::kRound).Shadow(6);
  handle.Box("Rim").Fill().Background(kLine).Corners(Image::kRound).Outline(kHairline);
  return slider.With<Slider>(track.rect(), fill.rect(), handle.rect());
}

View InputField(View parent, std::string name, std::string placeholder, int lines) {
  constexpr float kPadding = 12;
  // Room for the given number of text lines plus 12 above and below, so three lines take three
  // line heights and 24.
  const View field = parent.Box(std::move(name)).Height(lines * kBody.line_height + 2 * kPadding);
  const View window = field.Background(kWash).Corners().Box("Window").Fill({8, kPadding}).Clip();
  // Hint and label share the same inset, so typed text begins where the hint stood. The 4 at the
  // sides, inside the clipped window, leave room for the caret at the edge of the text.
  const View hint = window.Label(std::move(placeholder), kBody.Colored(kMuted)).Fill({4, 0});
  const View label = window.Label("").Fill({4, 0});
  hint.Get<Text>().vertical = label.Get<Text>().vertical = Align::kStart;
  // Touches pass through the caret, so that it does not block the field beneath it.
  const View caret = label.Box("Caret").Size(1.5f, 20).Background(kInk).Themed().PassTouches();
  return field.With<TextField>(label.Get<Text>(), hint.Get<Text>(), caret.Get<Image>(), lines > 1);
}

View Pager(View parent, std::string name, int page_step) {
  const View view = parent.Box(std::move(name)).Fill();
  auto& scroller = view.Add<ScrollView>(view.Box("Content").Fill().rect());
  scroller.horizontal = true;
  // Without inertia the content does not glide on after a drag, which leaves it to the pager to
  // settle on a page.
  scroller.vertical = scroller.inertia = false;
  auto& pager = view.Add<MobilePager>();
  pager.PageStep = page_step;
  pager.StartingScreen = 0;
  return view;
}

View PageDots(View parent) { return parent.Row().Named("Dots").Along(Align::kCenter).Height(28); }

View AsPageDot(View dot) {
  // The dot takes up 20 by 28, though only a disc of 7 is drawn. The themed mark covers the disc,
  // and the toggle controls it.
  const View disc = dot.Size(20, 28).Box("Disc").Size(7, 7).Background(kLine).Corners();
  const View mark = disc.Box("Mark").Fill().Background(kInk).Corners().Themed();
  dot.Add<Toggle>().SetMark(&mark.Get<Image>());
  return dot;
}

}  // namespace guide
