/*
 * Assembles the app's screens on two canvases, the overlay ordered above the main one. AddPanel
 * creates each panel and lets builder functions fill it, so the sequence of calls here settles
 * what covers what. AddTabs also hands the finished panels to the tab bar.
 */
#include "app/canvases.h"

#include "permissions/permission_dialogs.h"
#include "permissions/permission_flow.h"
#include "screens/detail/detail_panel.h"
#include "screens/directory/directory_list.h"
#include "screens/events/events_screen.h"
#include "screens/feedback/feedback_screen.h"
#include "screens/info/card_list.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "screens/mylist/my_list_screen.h"
#include "screens/whattosee/zone_list.h"
#include "ui/canvas_controller.h"
#include "ui/dialogs.h"
#include "ui/kit/kit.h"
#include "ui/loading_indicator.h"
#include "ui/slow_speed_warning.h"
#include "ui/tab_bar.h"

// Panels are drawn, and wake, in the order in which they are added.
namespace guide {
namespace {

// A canvas that is to lie between the two, such as the calendar's, takes an order between these.
constexpr int kMainOrder = 0;
constexpr int kOverlayOrder = 100;

using PanelBuilders = std::initializer_list<void (*)(UIScreenManager&)>;

// The builders run in the order given, all on the same new panel. With an empty list the caller
// fills the returned panel itself.
UIScreenManager& AddPanel(View parent, std::string name, bool is_on, PanelBuilders builders) {
  auto& panel = UIScreenManager::AddPanel(parent.node(), std::move(name), is_on);
  for (const auto build : builders) build(panel);
  return panel;
}

// The tab bar goes to the back or the front of these panels only.
void AddTabs(View tabs) {
  // The seven tab screens start switched off; only the bar below starts on.
  auto& details = AddPanel(tabs, "MainMapPanel", false, {BuildDetailPanel});

  auto& what_to_see = AddPanel(tabs, "WhatToSeePanel", false, {BuildWhatToSeePanel});

  auto& directory = AddPanel(tabs, "DirectoryPanel", false, {BuildDirectoryPanel});

  auto& events = AddPanel(tabs, "EventsPanel", false, {BuildEventsPanel});

  auto& my_list = AddPanel(tabs, "MyListPanel", false, {BuildMyListPanel});

  auto& feedback = AddPanel(tabs, "FeedbackPanel", false, {BuildFeedbackPanel});

  auto& info = AddPanel(tabs, "InfoPanel", false, {BuildInfoPanel});

  // BuildTabBarPanel returns the bar, which is needed here, so it is called directly instead of
  // being passed as a builder. Coming last puts the bar over its siblings at first and means that
  // all the panels it is given exist.
  TabBar& bar = BuildTabBarPanel(AddPanel(tabs, "TabBarPanel", true, {}));
  bar.MainManager = details;
  bar.WhatToSeeManager = what_to_see;
  bar.DirectoryManager = directory;
  bar.EventsManager = events;
  bar.MyListManager = my_list;
  bar.FeedbackManager = feedback;
  bar.InfoManager = info;
}

}  // namespace

void BuildMainCanvas(Node& root) {
  const View canvas = AsCanvas(root, kMainOrder).With<CanvasController>();
  AddPanel(canvas, "LoadingIndicatorPanel", true, {BuildLoadingIndicatorPanel});

  const View map_area = AsAboveTabBar(canvas.Box("MapArea"));
  AddPanel(map_area, "MapOverlayPanel", true, {BuildMapOverlayPanel});

  // The tabs have a box of their own, so reordering the bar among its siblings leaves the map
  // controls and the loading indicator where they are.
  AddTabs(canvas.Box("Tabs").Fill());
}

void BuildOverlayCanvas(Node& root) {
  const View canvas = AsCanvas(root, kOverlayOrder);
  AddPanel(canvas, "SlowSpeedPanel", true, {BuildSlowSpeedPanel});

  AddPanel(canvas, "PermissionsPanel", true, {BuildPermissionsPanel});

  // Added last, so that dialogs lie over the permission flow and the slow-speed banner.
  AddPanel(canvas, "DialogPanel", true, {BuildPermissionDialogs, BuildSharedDialogs});
}

}  // namespace guide
