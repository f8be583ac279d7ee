/*
 * Builds the tab bar's objects and hands its toggles and images to TabBar. BuildTabBarPanel makes
 * the bar, a divider and a row with a toggle group, then AddTab fills the row from kTabs and the
 * captions. Both tables and the resulting Toggles share the order of TabMode, which TabBar uses as
 * an index.
 */
#include "ui/kit/kit.h"
#include "ui/tab_bar.h"

namespace guide {
namespace {

struct TabLook {
  const char* name;
  const char* icon;
  const char* selected_icon;
  // The type without parameters picks the matching overload of MapTabClicked.
  void (TabBar::*action)();
};

// By TabMode.
constexpr TabLook kTabs[] = {
    {"MapTabClicked", "map", "map", &TabBar::MapTabClicked},
    {"WhatToSeeTabClicked", "museum", "museum", &TabBar::WhatToSeeTabClicked},
    {"DirectoryTabClicked", "list_alt", "list_alt", &TabBar::DirectoryTabClicked},
    {"EventsTabClicked", "event", "event", &TabBar::EventsTabClicked},
    {"MyListTabClicked", "favorite_border", "favorite", &TabBar::MyListTabClicked},
    {"FeedbackTabClicked", "star_border", "star", &TabBar::FeedbackTabClicked},
    {"MoreTabClicked", "more_horiz", "more_horiz", &TabBar::MoreTabClicked},
};
constexpr TextStyle kTabCaption{FontFace::kMedium, 10, 12};
constexpr float kCaptionGap = 6;

void AddTab(TabBar& bar, View row, const TabLook& look, const char* caption) {
  const View tab = row.Column(3).Named(look.name).Along(Align::kCenter).Grow();
  const View icon = tab.Icon(look.icon, kIconSize, kMuted).Named("Background");
  // As a child of the background icon, it can still be drawn when TabBar::Mark disables the
  // background's image.
  const View selected = icon.Icon(look.selected_icon).Named("Selected").Fill().Tint(bar.ThemeColor);
  const View label = tab.Label(caption, kTabCaption).Named("Label").Centered().Lines(1);
  // A long caption widens its tab, so that all seven fit.
  tab.MinWidth(std::max(kTouchSize, label.rect().PreferredWidth() + kCaptionGap));

  auto& toggle = tab.Add<Toggle>();
  toggle.SetGroup(&row.Get<ToggleGroup>());
  toggle.SetMark(&selected.Get<Image>());
  toggle.on_click.Add(&bar, look.action);
  // Appended, not placed by index, so tabs must be added in TabMode order.
  bar.Toggles.emplace_back(toggle);
  bar.TabImages.emplace_back(selected.Get<Image>());
}

}  // namespace

TabBar& BuildTabBarPanel(UIScreenManager& panel) {
  auto& bar = panel.AddScreen<TabBar>(0, "TabBar");
  bar.StartOpen = true;
  // Set before the tabs are added, because AddTab tints their selected icons with it.
  bar.ThemeColor = Theme::Get().color();
  const View root = View(bar).Bottom(kTabBarHeight).Background(kSurface);
  Divider(root).Top(kHairline);
  const View row = root.Row(0, {4, 0}).Named("Tabs").Fill().Across(Align::kStretch);
  row.Add<ToggleGroup>();
  for (size_t i = 0; i < std::size(kTabs); ++i) AddTab(bar, row, kTabs[i], TabBar::kCaptions[i]);
  return bar;
}

}  // namespace guide
