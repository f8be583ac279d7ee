/*
 * Builds the track sheet's nodes and binds them to the fields that Screen2 works with. From the
 * top of the root come the slider, the list and the room for the tab bar, with the backing and its
 * heading behind the list. LayOutTrackSheet sets the sizes on which LoweredY depends, and AddList
 * makes the two permanent rows that AddRow later copies.
 */
#include "screens/detail/detail_layout_parts.h"
#include "screens/detail/poi_detail_screen.h"
#include "screens/detail/track_sheet.h"

namespace guide {
namespace {

constexpr float kRowHeight = 56;
// Lowered, the sheet shows one row on the tab bar. Above that it is clear but for the slider, and
// the detail view's controls show through.
constexpr float kListTop = Screen2::ScreenBottomOffset - kTabBarHeight - kRowHeight;
// Half a row shows that there are more.
constexpr float kListHeight = 4.5f * kRowHeight;
constexpr float kSliderHeight = 36;

void BuildRow(View view, Screen2& sheet) {
  auto& row = view.Add<UITrackListToggle>();
  row.S2 = sheet;
  view.AsRow(12, {kMargin, 0, kRowHeight, 0}).Height(kRowHeight).Background(kWhite).Bind(row.RT);
  view.With<Toggle>().Bind(row.MyToggle).OnClick(&row, &UITrackListToggle::ToggleClicked);
  row.MyToggle->SetTarget(&view.Get<Image>());
  // The group has to be bound before a row is built, which is why AddList starts with it.
  row.MyToggle->SetGroup(sheet.TG);
  view.Label("", kRowTitle).Lines(1).Grow().Bind(row.Label_t);
  view.Label("", kSmall).Bind(row.TrackIndexLabel_t);
  const View heard = view.Icon("check", 20, kFaint).Floating().Pin({1, 0.5f}, {-18, 0});
  heard.Bind(row.HeardImage);
  Divider(view).Floating().Bottom(kHairline);
}

void AddList(Screen2& sheet, View root) {
  const View list = ScrollColumn(root).With<ToggleGroup>().Bind(sheet.TG);
  list.Bind(sheet.TrackListLayoutGroup).Parent().Fill({0, kListTop, 0, kTabBarHeight});
  list.Parent().Bind(sheet.list_scroller);
  sheet.list_scroller->vertical = false;
  // The order sets the meaning: the first row becomes the introduction, the second the first card
  // and the model for further rows.
  for (const char* name : {"Toggle1", "Toggle2"}) {
    Node& row = list.node().AddChild(name, [&sheet](Node& node) { BuildRow(node, sheet); });
    sheet.Toggles.emplace_back(row.Require<UITrackListToggle>());
  }
}

void AddSlider(Screen2& sheet, View root) {
  const View slider = SliderBar(root, "AudioSlider").Bind(sheet.AudioSlider);
  // Ends exactly at the list's top, in the strip that the heading takes when the sheet is raised.
  // The two share it because the slider is hidden then.
  slider.Top(kSliderHeight, {kMargin - 4, kListTop - kSliderHeight});
  slider.Child("Track/Background").Bind(sheet.SliderBGImage);
  slider.Child("Track/Fill").Bind(sheet.SliderFillImage);
  slider.Child("Track/Handle").Bind(sheet.SliderHandleImage);
  slider.Label("", kSmall).Bind(sheet.AudioTimeLabel);
  sheet.AudioSlider->on_begin_drag.Add(&sheet, &Screen2::OnAudioSliderBeginDragging);
  sheet.AudioSlider->on_end_drag.Add(&sheet, &Screen2::OnAudioSliderEndDragging);
  sheet.AudioSlider->on_value_changed.Add(&sheet, &Screen2::OnAudioSliderChanged);
}

View AddCaretHolder(View parent, float from_top) {
  return parent.Box("Caret").Size(kRowHeight, kRowHeight).Pin({1, 1}, {0, -from_top});
}

}  // namespace

void LayOutTrackSheet(Screen2& sheet, Screen1& detail) {
  // The tab bar's height cancels out: 200 - 56 + 252 = 396. LoweredY is then 200 - 396 = -196.
  const View root = View(sheet).Bottom(kListTop + kListHeight + kTabBarHeight).Alpha(0);
  sheet.CurrentThemeColor = Theme::Get().color();
  AddSlider(sheet, root);
  const View backing = AsSheet(root.Box("Backing"), kRowHeight + kListHeight + kTabBarHeight);
  backing.Alpha(0).Bind(sheet.backing);
  const View head = backing.Row(0, {kMargin, 0}).Top(kRowHeight);
  head.Label("Audio Tracks", kHeading);
  Divider(head).Floating().Bottom(kHairline);
  AddList(sheet, root);
  // One holder lies level with the first row, the other in the heading, where it fades with the
  // backing.
  AddCarets(detail, AddCaretHolder(root, kListTop), AddCaretHolder(backing, 0));
}

}  // namespace guide
