/*
 * Builds the view tree of the audio detail screen and binds its parts to the handles of Screen1.
 * LayOutAudioDetail() stacks the pictures and the heading in a column, and hangs the button row
 * and the play controls from the bottom, outside that column. The row and the play controls sit in
 * empty lines, so the screen can move them by their local offset alone. Parts that share one
 * place, such as the two captions or the play and pause buttons, are switched on and off by
 * Screen1.
 */
#include "screens/detail/detail_layout_parts.h"
#include "screens/detail/detail_panel.h"
#include "screens/detail/poi_detail_screen.h"

namespace guide {
namespace {

// Heights above the tab bar. The controls hang from two lines, from which the screen lowers them
// to 112 on a tablet.
constexpr float kControlsY = 128;
constexpr float kButtonRowLine = 212;
constexpr float kPlayButtonLine = 142;
// Leaves room for the controls: the play button, 64 high and centred on 128, reaches up to 160.
constexpr float kPhoneControlsTop = 176;
// Here Screen1 scales the play button by 0.8 and centres it on 112, so it reaches up to about 138.
constexpr float kTabletControlsTop = 142;

constexpr float kPlaySize = 64;
constexpr float kSideButtonWidth = 84;
constexpr TextStyle kListeningCaption{FontFace::kMedium, 13, 16};

View AddLine(View root, float height) { return root.Box("Line").Bottom(0, {0, height}); }

View AddSideButton(View row, float side) {
  const View button = row.Column(2).Size(kSideButtonWidth, kButtonHeight).Pin({side, 0.5f});
  return button.Along(Align::kCenter).Across(Align::kCenter);
}

// The text is a child of the icon, so hiding the icon's node hides both. It starts 40 from the
// icon's left edge, which is 8 beyond the icon's width.
View AddCaption(View row, std::string_view icon, std::string text) {
  const View caption = row.Icon(icon, 32).Pin({0.5f, 0.5f}, {-54, 0});
  caption.Label(std::move(text), kListeningCaption).Size(120, 32).Pin({0, 0.5f}, {40, 0});
  return caption;
}

void AddButtonRow(Screen1& screen, View root) {
  const View row = AddLine(root, kButtonRowLine).Box("Buttons").Bind(screen.ButtonRT);
  // 128 - 212 sets the row 84 below its line, and so 128 above the tab bar.
  row.Size(CanvasWidth() - 8, kButtonHeight).Pin({0.5f, 0.5f}, {0, kControlsY - kButtonRowLine});
  // Comes before the transcript button, whose label takes its style from favourite_label.
  AsFavouriteButton(screen, AddSideButton(row, 1));
  const View text = AddSideButton(row, 0).Named("TextOnlyButton");
  text.OnClick(&screen, &Screen1::TextOnlyClicked).Bind(screen.TextOnlyButton);
  text.Icon("subject").Themed();
  text.Label("Transcript", screen.favourite_label->style()).Bind(screen.TextOnlyLabel);
  AddCaption(row, "phone_in_talk", "Hold to your ear\nto listen").Bind(screen.PhoneCaptionImage);
  AddCaption(row, "headset", "Use headphones\nto listen").Bind(screen.TabletCaptionImage);
}

void AddPlayButtons(Screen1& screen, View root) {
  const View line = AddLine(root, kPlayButtonLine);
  const auto placed = [](View part) {
    return part.Pin({0.5f, 0.5f}, {0, kControlsY - kPlayButtonLine});
  };
  const auto add = [&](std::string name, std::string_view icon) {
    const View button = placed(RoundButton(line, std::move(name), "", kPlaySize));
    button.Icon(icon, 36, kWhite);
    return button;
  };
  add("PlayButton", "play_arrow").OnClick(&screen, &Screen1::PlayButtonHit).Bind(screen.PlayButton);
  add("PauseButton", "pause").OnClick(&screen, &Screen1::PauseButtonHit).Bind(screen.PauseButton);
  // The audio spinner goes here, because both buttons are hidden while a track loads.
  placed(line.Box("PlayButtonPosition")).Bind(screen.PlayButtonPosition);
}

}  // namespace

void LayOutAudioDetail(Screen1& screen) {
  const View root = AsAboveTabBar(screen).Background(kSurface);
  const View column = root.Column().Fill(
      {0, kBarHeight, 0, IsWideScreen() ? kTabletControlsTop : kPhoneControlsTop});
  AddPictures(screen, column).Grow();
  // The pictures give way to a long title.
  AddHeading(screen, column);
  AddButtonRow(screen, root);
  AddPlayButtons(screen, root);
  BackCaret(NavBar(root, ""), "LeftCaretClicked").OnClick(&screen, &Screen1::LeftCaretClicked);
}

}  // namespace guide
