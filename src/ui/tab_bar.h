#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "ui/ui_screen_manager.h"

namespace guide {

// The bar at the bottom that switches between the map and the venue's other tabs.
class TabBar : public UIScreen {
 public:
  enum class TabMode { Map, WhatToSee, Directory, Events, MyList, Feedback, More, Count };
  // By TabMode; a venue lists its tabs by these.
  static constexpr std::array kCaptions = {"Maps",    "What To See", "Directory", "Events",
                                           "My List", "Feedback",    "More"};

  static inline Handle<TabBar> Instance;
  Handle<UIScreenManager> MyListManager, FeedbackManager, InfoManager, WhatToSeeManager,
      DirectoryManager, EventsManager, MainManager;
  std::vector<Handle<Image>> TabImages;
  // By TabMode. Each has a "Label" and a "Background" with the selected look as its child.
  std::vector<Handle<Toggle>> Toggles;
  std::vector<TabMode> TabBarContents;
  TabMode CurrentTab = TabMode::Map;
  bool ClosingPanel = false;
  bool OpeningPanel = false;
  bool MapTabCovered = false;
  // While set, a tap on a tab changes nothing: a step of the permission flow has the screen.
  bool Held = false;
  Color ThemeColor;
  int SelectedTab = 0;

  void MapTabClicked();
  // For screens that send the visitor to the map.
  void MapTabClicked(bool ChangeTab);
  void WhatToSeeTabClicked() { Choose(TabMode::WhatToSee); }
  void DirectoryTabClicked() { Choose(TabMode::Directory); }
  void EventsTabClicked() { Choose(TabMode::Events); }
  void MyListTabClicked() { Choose(TabMode::MyList); }
  void FeedbackTabClicked() { Choose(TabMode::Feedback); }
  void MoreTabClicked() { Choose(TabMode::More); }
  TabMode GetCurrentTab() const { return CurrentTab; }

  // These hide the tab's panel but leave it the current tab.
  void CloseCurrentTab() { HidePanel(CurrentTab); }
  void CloseCurrentTab(Seconds /*Delay*/) { CloseCurrentTab(); }
  Routine CloseCurrentTabProper(Seconds Delay);

  void SetThemeColor(Color C) override;
  void OnAwake() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  Toggle& ToggleOf(TabMode tab) const { return *Toggles.at(static_cast<size_t>(tab)); }
  UIScreenManager& PanelOf(TabMode tab) const;
  void ArrangeToggles();
  void Mark(TabMode tab);
  // Marks the tab, unless a change of tabs is still under way.
  bool Accept(TabMode tab);
  void Choose(TabMode tab);
  void HidePanel(TabMode tab);
  void OnMapCovered(bool);
  void OnMapUncovered(bool);
};

// Adds the tab bar as screen 0. The caller binds the tabs' panels.
TabBar& BuildTabBarPanel(UIScreenManager& panel);

}  // namespace guide
