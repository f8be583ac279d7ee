/*
 * Opens, moves and closes the screens of a panel and compares the exact order of the hooks that
 * run with the expected one. Each Recorder writes its hooks into the one list that it shares with
 * the fixture, Done adds the completion callbacks to the same list, and Taken empties it between
 * checks. MakePanel comes first and clears what the set-up itself has noted.
 */
#include "support/widget_test.h"

namespace guide {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Notes its hooks as "<index> <hook>".
struct Recorder : UIScreen {
  // Needs calls to be set, which MakePanel does right after AddScreen.
  void Note(std::string hook) { calls->push_back(fmt::format("{} {}", ScreenIndex, hook)); }
  void OnBeginOpening() override { Note("opening"); }
  void OnCompleteOpening() override {
    Note("open");
    RunIfSet(when_open);
  }
  void OnCompleteInPlaceTransition() override { Note("moved"); }
  void OnCompleteClosing() override { Note("closed"); }
  void OnScreenBeganOpening(int other) override { Note(fmt::format("sees {} opening", other)); }
  void OnScreenCompletedOpening(int other) override { Note(fmt::format("sees {} open", other)); }
  void OnEnableEvent() override { Note("enabled"); }
  void OnDisableEvent() override { Note("disabled"); }
  void OnManagerBeganOpening(bool) override { Note("showing"); }
  void OnManagerCompletedOpening(bool) override { Note("shown"); }
  void OnManagerCompletedClosing(bool) override { Note("hidden"); }
  void SetThemeColor(Color) override { Note("themed"); }

  std::shared_ptr<Calls> calls;
  Action when_open;
};

class Screens : public support::WidgetTest {
 protected:
  void MakePanel(bool is_on, std::vector<int> indexes) {
    Build([&](View canvas) {
      panel = UIScreenManager::AddPanel(canvas.node(), "Panel", is_on);
      for (const int index : indexes) {
        // The last index given stays in screen, so {0, 3, 1} leaves screen 1 there.
        screen = panel->AddScreen<Recorder>(index, "Screen");
        screen->calls = calls;
      }
    });
    Frames(2);
    calls->clear();
  }
  Calls Taken() { return std::exchange(*calls, {}); }
  Action Done() {
    return [this] { calls->push_back("done"); };
  }

  std::shared_ptr<Calls> calls = std::make_shared<Calls>();
  Handle<UIScreenManager> panel;
  Handle<Recorder> screen;
};

TEST_F(Screens, FadeEndsOnlyBeyondItsDurationAndTellsTheOthers) {
  MakePanel(true, {0, 3, 1});
  panel->Open(1, UIScreen::Fade, 0.5f);
  EXPECT_THAT(Taken(), ElementsAre("1 opening", "0 sees 1 opening", "3 sees 1 opening"));
  scene.Step(0.25f);
  EXPECT_EQ(screen->CG->alpha, 0.5f);
  // The elapsed time now equals the 0.5 seconds exactly and the fade still counts as unfinished:
  // raycasts are blocked, but the screen is not interactable. Only the third step, at 0.75, passes
  // the duration.
  scene.Step(0.25f);
  EXPECT_TRUE(screen->CG->blocks_raycasts && !screen->CG->interactable);
  scene.Step(0.25f);
  EXPECT_THAT(Taken(), ElementsAre("1 open", "0 sees 1 open", "3 sees 1 open"));
  EXPECT_TRUE(screen->IsOpen() && screen->CG->interactable);
}

TEST_F(Screens, ClosingBegunByTheOpeningHookStartsFromOpaque) {
  MakePanel(true, {0});
  // Close runs inside the opening hook, during the first frame. Even with a duration of 0 it takes
  // effect a frame later, so alpha is still 1 after the first.
  screen->when_open = [&] { panel->Close(0, UIScreen::Fade, 0); };
  panel->Open(0);
  Frames(1);
  EXPECT_EQ(screen->CG->alpha, 1);
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("0 opening", "0 open", "0 closed"));
  EXPECT_TRUE(screen->CG->alpha == 0 && !screen->CG->blocks_raycasts);
}

TEST_F(Screens, NewerSlideTakesOverAndLeavesTheAlpha) {
  MakePanel(true, {0});
  panel->Transition(0, UIScreen::Slide, 2, {300, 0});
  Frames(5);
  panel->Close(0, UIScreen::Slide, 0.2f);
  // Longer than both slides together, so the replaced one would have noted its "moved" by now if
  // it still ran.
  Pass(2.5f);
  EXPECT_THAT(Taken(), ElementsAre("0 closed"));
  EXPECT_EQ(screen->RT->anchored_position(), Vec2(0, -375));
  EXPECT_EQ(screen->CG->alpha, 1);
}

TEST_F(Screens, PanelRunsItsHooksAroundTheFades) {
  MakePanel(false, {0});
  UIScreenManager::SetThemeColor(kBlack);
  UIScreenManager::GetScreenManager("Panel")->Enable(Done());
  EXPECT_THAT(Taken(), ElementsAre("0 themed", "0 showing", "0 enabled"));
  Pass(0.15f);
  panel->Disable(Done());
  EXPECT_THAT(Taken(), ElementsAre("0 shown", "done"));
  Pass(0.15f);
  EXPECT_THAT(Taken(), ElementsAre("0 hidden", "done", "0 disabled"));

  panel->Enable(Done());
  // Disabling at once drops the Enable under way: neither "shown" nor its "done" is noted.
  panel->Disable();
  Pass(0.15f);
  EXPECT_THAT(Taken(), ElementsAre("0 showing", "0 enabled", "0 hidden", "0 disabled"));
  EXPECT_EQ(panel->CG->alpha, 0);
}

TEST_F(Screens, FirstPanelKeepsItsName) {
  MakePanel(true, {});
  const Handle<UIScreenManager> first = panel;
  MakePanel(true, {});
  // Destroying the later namesake must not take the name away from the first panel.
  DestroyImmediate(&panel->node());
  EXPECT_EQ(UIScreenManager::GetScreenManager("Panel").get(), first.get());
  DestroyImmediate(&first->node());
  EXPECT_FALSE(UIScreenManager::GetScreenManager("Panel"));
  EXPECT_EQ(log.Count("Could Not Get"), 1);
}

}  // namespace
}  // namespace guide
