/*
 * Switches between the map and the panels of the other tabs, and keeps the map's icons hidden
 * while another tab or a cover is over them. A tap reaches Choose or MapTabClicked, which first
 * ask Accept; that refuses while a panel is opening or closing, or while Held is set. The old
 * panel is then hidden, CurrentTab moves on and the new panel is enabled, with callbacks clearing
 * OpeningPanel and ClosingPanel. Cover messages arrive separately and share MapTabCovered and
 * CurrentTab with the taps.
 */
#include "ui/tab_bar.h"

#include <ranges>

#include "core/app_specific_properties.h"
#include "core/messenger.h"
#include "engine/widgets/text.h"
#include "map/map_request.h"

namespace guide {
namespace {

using enum MessengerMessageType;
using TabMode = TabBar::TabMode;

constexpr std::array kModeNames = {"Map",    "WhatToSee", "Directory", "Events",
                                   "MyList", "Feedback",  "More"};
const std::string kMapOverlayPanel = "MapOverlayPanel";

TabMode ModeOf(std::string_view caption) {
  const auto found = std::ranges::find(TabBar::kCaptions, caption);
  // A caption that matches none, such as a misspelt one, counts as the map tab.
  if (found == TabBar::kCaptions.end()) return TabMode::Map;
  return static_cast<TabMode>(found - TabBar::kCaptions.begin());
}

Image& BackgroundOf(const Toggle& toggle) {
  return toggle.node().Find("Background")->Require<Image>();
}

Text& LabelOf(const Toggle& toggle) { return toggle.node().Find("Label")->Require<Text>(); }

}  // namespace

void TabBar::OnAwake() {
  Instance = this;
  // Toggles must be filled by now, since Mark looks up the map's toggle with a checked index.
  Mark(TabMode::Map);
  for (const std::string& caption : AppSpecificProperties::Instance->GetTabBarContents()) {
    Log("TabBar::{}::{}", TabBarContents.size(), kModeNames[static_cast<size_t>(ModeOf(caption))]);
    TabBarContents.push_back(ModeOf(caption));
  }
  After(0, [this] { ArrangeToggles(); });
}

void TabBar::ArrangeToggles() {
  for (size_t mode = 0; mode < Toggles.size(); ++mode) {
    if (std::ranges::count(TabBarContents, static_cast<TabMode>(mode)) > 0) continue;
    Log("Not Using Tab::{}", kModeNames[mode]);
    Toggles[mode]->node().SetActive(false);
  }
  // Each tab is moved to the front, so going backwards leaves the venue's order: for Map, Events,
  // More, first More is put in front, then Events, then Map.
  for (const TabMode tab : TabBarContents | std::views::reverse) {
    ToggleOf(tab).node().SetAsFirstSibling();
  }
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  if (!venue.WHAT_TO_SEE_ICON) return;
  Image& background = BackgroundOf(ToggleOf(TabMode::WhatToSee));
  background.texture = venue.WHAT_TO_SEE_ICON;
  background.node().child(0).Require<Image>().texture = venue.WHAT_TO_SEE_ICON_ACTIVE;
}

void TabBar::OnEnableEvent() {
  Messenger<bool>::AddListener(MapTabCoveredMap, {this, &TabBar::OnMapCovered});
  Messenger<bool>::AddListener(MapTabUncoveredMap, {this, &TabBar::OnMapUncovered});
}

void TabBar::OnDisableEvent() {
  Messenger<bool>::RemoveListener(MapTabCoveredMap, {this, &TabBar::OnMapCovered});
  Messenger<bool>::RemoveListener(MapTabUncoveredMap, {this, &TabBar::OnMapUncovered});
}

void TabBar::SetThemeColor(Color C) {
  ThemeColor = C;
  LabelOf(*Toggles.at(SelectedTab)).color = C;
  for (const auto& image : TabImages) image->color = C;
}

UIScreenManager& TabBar::PanelOf(TabMode tab) const {
  // The order must follow TabMode, which is the index: More is 6 and gives InfoManager.
  const std::array panels = {MainManager,   WhatToSeeManager, DirectoryManager, EventsManager,
                             MyListManager, FeedbackManager,  InfoManager};
  return *panels.at(static_cast<size_t>(tab));
}

void TabBar::Mark(TabMode tab) {
  for (const Toggle* toggle : Toggles) {
    Log("GO Name::{}", toggle->node().name());
    const bool selected = toggle == &ToggleOf(tab);
    BackgroundOf(*toggle).SetEnabled(!selected);
    LabelOf(*toggle).color = selected ? ThemeColor : kBlack;
  }
  ToggleOf(tab).SetOn(true);
}

bool TabBar::Accept(TabMode tab) {
  const bool busy = OpeningPanel || ClosingPanel || Held;
  // The tapped toggle may already show as on, so a refused tap marks the current tab again.
  Mark(busy ? CurrentTab : tab);
  if (busy) Log("Nope!");
  return !busy;
}

void TabBar::HidePanel(TabMode tab) {
  // The map's panel stays enabled beneath the others; leaving the map just runs its disable
  // callbacks, in Choose.
  if (tab == TabMode::Map) return;
  // Hiding cancels a fade-in, whose completion would have cleared this.
  if (tab == CurrentTab) OpeningPanel = false;
  ClosingPanel = true;
  PanelOf(tab).Disable(WhileAlive(this, [this] { ClosingPanel = false; }));
}

Routine TabBar::CloseCurrentTabProper(Seconds Delay) {
  // Taken before the wait, so if the visitor changes tabs during the delay, the old tab is hidden
  // and not the new one.
  const TabMode tab = CurrentTab;
  co_await Wait(Delay);
  HidePanel(tab);
}

void TabBar::Choose(TabMode tab) {
  if (!Accept(tab) || CurrentTab == tab) return;
  MapRequest::Overtake();
  if (CurrentTab == TabMode::Map) {
    MainManager->CallDisableCallbacks();
    // When the map is covered, OnMapCovered has hidden the icons already or they were hidden with
    // the tab.
    if (!MapTabCovered) Messenger<bool>::Broadcast(HideAllMapIcons, true);
  }
  // This must come before CurrentTab and OpeningPanel are set: it hides the tab being left, and
  // clears OpeningPanel for it.
  HidePanel(CurrentTab);
  CurrentTab = tab;
  OpeningPanel = true;
  UIScreenManager& panel = PanelOf(tab);
  panel.Enable(WhileAlive(this, [this] { OpeningPanel = false; }));
  if (!panel.Screens.empty()) panel.Open(0);
  UIScreenManager::GetScreenManager(kMapOverlayPanel)->Disable();
}

void TabBar::MapTabClicked() {
  if (!Accept(TabMode::Map)) return;
  if (CurrentTab != TabMode::Map) {
    HidePanel(CurrentTab);
    if (!MapTabCovered) Messenger<bool>::Broadcast(ShowAllMapIcons, true);
  }
  CurrentTab = TabMode::Map;
  MainManager->CallEnableCallbacks();
  UIScreenManager::GetScreenManager(kMapOverlayPanel)->Enable();
}

void TabBar::MapTabClicked(bool ChangeTab) {
  Log("Map Tab Clicked");
  if (ChangeTab) ToggleOf(TabMode::Map).SetOn(true);
  MapTabClicked();
}

// The icons need both the map tab and an uncovered map. If a cover comes while Events is open,
// nothing is sent, and a return to the map leaves them hidden; OnMapUncovered then shows them.
void TabBar::OnMapCovered(bool) {
  Log("Map Tab is Covered");
  if (MapTabCovered) return;
  Log("Map Tab was not previously covered");
  if (CurrentTab == TabMode::Map) {
    Log("Map Tab is active - we should hide everything");
    Messenger<bool>::Broadcast(HideAllMapIcons, true);
  }
  MapTabCovered = true;
}

void TabBar::OnMapUncovered(bool) {
  if (!MapTabCovered) return;
  if (CurrentTab == TabMode::Map) Messenger<bool>::Broadcast(ShowAllMapIcons, true);
  MapTabCovered = false;
}

}  // namespace guide
