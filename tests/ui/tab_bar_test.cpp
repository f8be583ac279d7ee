/*
 * Drives a tab bar through taps on its captions and checks which tabs show, which panel is enabled
 * and which messages about the map's icons go out. MakeBar has to come first in a test: it builds
 * the bar, its three panels and the overlay, and starts recording the messages in sent, in the
 * order of sending. Visit taps and then waits, where a bare Tap leaves the switch under way.
 */
#include "ui/tab_bar.h"

#include "core/messenger.h"
#include "support/widget_test.h"

namespace guide {
namespace {

using enum MessengerMessageType;
using testing::ElementsAre;

class Tabs : public support::WidgetTest {
 protected:
  void MakeBar(std::vector<std::string> captions) {
    venue._ActiveTabsList = std::move(captions);
    venue.THEME_COLOR = Color::Rgb(0x884400);
    Build([this](View canvas) {
      const auto add = [&](std::string name, bool is_on) -> UIScreenManager& {
        return UIScreenManager::AddPanel(canvas.node(), name, is_on);
      };
      overlay = add("MapOverlayPanel", true);
      bar = BuildTabBarPanel(add("TabBarPanel", true));
      bar->MainManager = add("MainMapPanel", false);
      bar->EventsManager = add("EventsPanel", false);
      bar->InfoManager = add("InfoPanel", false);
      bar->InfoManager->AddScreen<UIScreen>(0, "Info");
    });
    for (const auto message : {HideAllMapIcons, ShowAllMapIcons}) {
      // Captures message by value, since the loop variable is gone when the listener runs.
      Messenger<bool>::AddListener(message, {&venue, [=, this](bool) { sent.push_back(message); }});
    }
    Frames(2);
  }
  void Visit(std::string_view caption) {
    Tap(caption);
    Pass(0.2f);
  }

  Handle<TabBar> bar;
  Handle<UIScreenManager> overlay;
  std::vector<MessengerMessageType> sent;
};

// An unknown caption gives no tab, a repeated one gives a single tab, and Maps is added at the end
// when the list lacks it.
TEST_F(Tabs, StandInTheVenuesOrderAndAllSevenFit) {
  MakeBar({"More", "Events", "misspelt", "More"});
  EXPECT_THAT(Texts(), ElementsAre("More", "Events", "Maps"));
  for (const Toggle* toggle : bar->Toggles) toggle->node().SetActive(true);
  Frames(1);
  for (const Toggle* toggle : bar->Toggles) {
    const Rect& label = View(*toggle).Child("Label").rect();
    EXPECT_GE(label.width(), label.PreferredWidth());
    EXPECT_LE(label.ScreenBox().max.x, Screen().width);
  }
}

TEST_F(Tabs, SwitchPanelsAndHideTheMapsIconsWhileAway) {
  MakeBar({"Maps", "Events", "More"});
  Visit("Events");
  Visit("More");
  EXPECT_TRUE(bar->InfoManager->Screens[0]->IsOpen());
  EXPECT_FALSE(bar->EventsManager->bEnabled || overlay->bEnabled);
  Visit("Maps");
  EXPECT_TRUE(overlay->bEnabled && !bar->InfoManager->bEnabled);
  EXPECT_THAT(sent, ElementsAre(HideAllMapIcons, ShowAllMapIcons));
}

TEST_F(Tabs, CoveredMapKeepsItsIconsHidden) {
  MakeBar({"Maps", "More"});
  // Covering twice needs just one uncovering, so the cover is a state and not a count. Going back
  // to Maps under it sends nothing.
  for (int i = 0; i < 2; ++i) Messenger<bool>::Broadcast(MapTabCoveredMap, true);
  Visit("More");
  Visit("Maps");
  EXPECT_THAT(sent, ElementsAre(HideAllMapIcons));
  Messenger<bool>::Broadcast(MapTabUncoveredMap, true);
  EXPECT_THAT(sent, ElementsAre(HideAllMapIcons, ShowAllMapIcons));
}

TEST_F(Tabs, RefusedTapLeavesTheCurrentTabMarked) {
  MakeBar({"Maps", "Events", "More"});
  // Tap does not wait out the switch as Visit does, so the next tap comes too early and is
  // refused.
  Tap("Events");
  Visit("More");
  EXPECT_EQ(log.Count("Nope!"), 1);
  EXPECT_EQ(bar->GetCurrentTab(), TabBar::TabMode::Events);
  for (const Toggle* toggle : bar->Toggles) {
    const bool current = toggle->node().name() == "EventsTabClicked";
    EXPECT_EQ(toggle->is_on(), current);
    EXPECT_EQ(View(*toggle).Child("Label").Get<Text>().color == venue.THEME_COLOR, current);
  }
}

}  // namespace
}  // namespace guide
