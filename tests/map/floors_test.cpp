/*
 * Takes the floor manager through its states, outdoors, spread floors and one isolated floor, and
 * checks the nodes, the messages to the main canvas and the hints and meters that go with them. A
 * small component on the canvas records the messages in order, and taking them empties the record,
 * so a check covers only what came since the last one. The waits are chosen to fall before,
 * between and after the steps of a transition. A table test covers moves between states through
 * the map controls, and another drags through a taller stack on phone and tablet.
 */
#include "map/hints/hint_chip.h"
#include "map/hints/instructional_text.h"
#include "map/hints/progress_bar.h"
#include "map/map_controls.h"
#include "support/map_test.h"

namespace guide {
namespace {

using Floors = support::MapTest;
using testing::ElementsAre;

// Writes down the floor messages that reach the main canvas.
struct Receiver : Component {
  // Messages are matched by name. The loop's lambdas copy the name pointer, which stays valid
  // after the loop because it points to a string literal.
  Receiver() {
    Expose("FloorStateSelector", [this] { heard.push_back("FloorStateSelector"); });
    for (const char* name : {"FloorStateOutdoors", "FloorSelected", "FloorSelectorFloorInFocus"}) {
      Expose<int>(name,
                  [=, this](int floor) { heard.push_back(fmt::format("{} {}", name, floor)); });
    }
  }
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

TEST_F(Floors, GoThroughTheirStatesAndTellTheScreens) {
  Receiver& canvas = FindNode("MainUICanvas(Clone)")->Add<Receiver>();
  int completions = 0;
  floors().ToggleFloorSelector([&] { ++completions; });
  // A call made while the floors are already spreading must be dropped along with its callback:
  // completions ends at 1, not 100 or 101.
  floors().ToggleFloorSelector([&] { completions += 100; });
  EXPECT_THAT(canvas.Take(), ElementsAre("FloorSelectorFloorInFocus 0"));
  Play("wait 1.5");
  // The floor number changes between 1.5 and 1.7 s, yet the selector is not ready then, only by
  // 2.7 s: the number alone does not tell that it can be used.
  EXPECT_EQ(floors().currentFloor, FloorManager::NO_FLOOR);
  Play("wait 0.2");
  EXPECT_THAT(canvas.Take(), ElementsAre("FloorStateSelector"));
  EXPECT_EQ(floors().currentFloor, FloorManager::NO_FLOOR_FLOOR_MANAGER_VISIBLE);
  EXPECT_FALSE(FloorManager::FloorSelectorReady);
  Play("wait 1");
  EXPECT_TRUE(FloorManager::FloorSelectorIsReadyAndEnabled());
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(drive::LabelsOnScreen(), testing::IsEmpty());

  floors().IsolateFloor(2, 1, nullptr, false, false);
  Play("wait 1.2");
  EXPECT_THAT(canvas.Take(), ElementsAre("FloorSelected 2"));
  for (const auto& group : floors().floorGroups)
    EXPECT_EQ(group->node().active_self(), group->Position == 2);

  const Vec3 before = camera().node().position();
  floors().IsolateFloor(1, 1, nullptr, false, true);
  Play("wait 1.2");
  // The camera sinks with the change from floor 2 to floor 1, by 23 plus the selector's offset.
  EXPECT_LT(
      glm::distance(before - camera().node().position(), kUp * (23 + floors().FloorSelectorOffset)),
      0.01f);

  // The callback turns back as soon as the floors are spread. The outdoor message comes before the
  // state itself changes, which the checks on either side of the 0.4 s show.
  floors().ToggleFloorSelector([] { floors().ToggleFloorSelector(); });
  Play("wait 4.4");
  EXPECT_THAT(canvas.Take(), ElementsAre("FloorSelected 1", "FloorSelectorFloorInFocus 1",
                                         "FloorStateSelector", "FloorStateOutdoors 0"));
  EXPECT_EQ(floors().currentFloor, FloorManager::NO_FLOOR_FLOOR_MANAGER_VISIBLE);
  Play("wait 0.4");
  EXPECT_TRUE(floors().IsCurrentlyOutdoors());
  for (const auto& group : floors().floorGroups)
    EXPECT_EQ(group->node().position(), group->OriginalPosition);
  EXPECT_EQ(camera().node().position(), floors().initialCameraPosition);
}

TEST_F(Floors, EachIsReachedByTappingItAnywhereInTheStack) {
  // No floor follows itself, and the selector opens focused on the floor just left, or on 0 from
  // outdoors, so the first tap of each turn meets a floor out of focus. That tap brings the floor
  // into focus, and the second, well off its centre, opens it.
  for (const int floor : {1, 2, 1, 0}) {
    floors().ToggleFloorSelector();
    Play("wait 3");
    const Node& group = floors().GetFloorGroup(floor)->node();
    visitor->Tap(OnScreen(group.position()));
    Play("wait 1");
    EXPECT_EQ(floors().GetFloorGroup(floor)->GetDeltaDistance(), 0) << floor;
    EXPECT_EQ(floors().FindTappedFloor(drive::ToPixels(OnScreen(group.position()))), floor);
    visitor->Tap(OnScreen(group.position() + Vec3(45, 0, 20)));
    Play("wait 1.2");
    ASSERT_EQ(floors().currentFloor, floor);
  }
}

TEST_F(Floors, OneThatIsCalledBackWhileSlidingAwayStays) {
  ShowFloor(0);
  floors().IsolateFloor(1, 1, nullptr, false, true);
  Play("wait 0.5");
  // The change to floor 1 has begun to slide the ground floor away and would end by hiding it;
  // this call, half a second later, has to undo both.
  floors().IsolateFloor(0, 1, nullptr, false, true);
  Play("wait 2");
  const FloorGroup& ground = *floors().GetFloorGroup(0);
  EXPECT_TRUE(ground.node().active_self());
  EXPECT_EQ(ground.node().position(), ground.FloorSelectorPosition);
  EXPECT_TRUE(Sees("Library"));
}

TEST_F(Floors, EachHintIsShownOnceAndTheBarShrinksAsItFills) {
  using enum InstructionalTextType;
  auto& hint = *FindComponent<ScreenSpaceInstructionalText>();
  const auto show = [&](InstructionalTextType type) {
    hint.ShowTextType(type);
    Play("wait 1.2");
    return hint.textCmp->text();
  };
  EXPECT_EQ(show(TapFloorToZoomIn), "TAP FLOOR TO ZOOM IN");
  EXPECT_FALSE(hint.CurrentTextHasBeenRead());
  EXPECT_EQ(show(ZoomOutToGoBackToBuilding), "ZOOM OUT TO GO BACK");
  EXPECT_FALSE(hint.CurrentTextHasBeenRead()) << "each hint is counted on its own";
  // Asked for a second time, a hint gives an empty text and counts as read; the other hint in
  // between did not count towards it.
  EXPECT_EQ(show(TapFloorToZoomIn), "");
  EXPECT_TRUE(hint.CurrentTextHasBeenRead());

  auto& bar = *FindComponent<ScreenSpaceProgressBar>();
  const float full_width = Screen().size().x / Screen().dpi * 72;
  bar.SetProgress(0.25f, true, false);
  // The width is what is left to do: a quarter done leaves 0.75 of the full width, and 1.5 is cut
  // to nothing rather than going negative.
  EXPECT_NEAR(Rect::Of(bar.node()).size_delta().x, 0.75f * full_width, 0.01f);
  bar.SetProgress(1.5f, true, false);
  EXPECT_EQ(Rect::Of(bar.node()).size_delta().x, 0) << "no wider than nothing";
  EXPECT_EQ(bar.progressBar->color, kClear) << "a full bar goes at once, without a fade";
}

TEST_F(Floors, TheHintsMeterFillsWithThePinchOutAndGoesWhenItDecays) {
  auto& chip = *FindComponent<HintChip>();
  ShowFloor(0);
  EXPECT_EQ(chip.MeterShown(), 0) << "nothing to show before a pinch";
  Play("pinch 50% 45% 0.3 0.3\nwait 0.3");
  EXPECT_EQ(chip.MeterShown(), 1);
  EXPECT_GT(chip.Progress(), 0);
  EXPECT_NEAR(chip.Progress(), camera().floorViewZoomOutAccumulator, 0.01f);
  // With the fingers off, what the pinch built up runs down, and the meter goes with it.
  Play("wait 3");
  EXPECT_EQ(chip.MeterShown(), 0);
}

TEST_F(Floors, TheHintShowsOnlyWhileTheMapTakesGestures) {
  ShowFloor(0);
  Play("wait 1.5");
  auto& gestures = *FindComponent<FullscreenLayer>();
  // Off first and then on, so the second turn shows that the hint comes back.
  for (const bool taken : {false, true}) {
    gestures.SetEnabled(taken);
    Play("wait 0.1");
    EXPECT_EQ(Sees("ZOOM OUT TO GO BACK"), taken);
  }
}

// Where the map starts, the floor asked for, and whether the answer comes without a move.
struct Transition {
  int from;
  int to;
  bool at_once;
};

constexpr int kSelector = FloorManager::NO_FLOOR_FLOOR_MANAGER_VISIBLE;
constexpr int kOutdoors = FloorManager::NO_FLOOR;

class FloorControls : public support::MapTest, public testing::WithParamInterface<Transition> {};

TEST_P(FloorControls, ReachTheFloorAskedForFromAnyStateAndAnswerOnce) {
  const auto [from, to, at_once] = GetParam();
  if (from == kSelector) {
    floors().ToggleFloorSelector();
    Play("wait 3");
  } else if (from != kOutdoors) {
    ShowFloor(from);
  }
  ASSERT_EQ(floors().currentFloor, from);

  int answers = 0;
  IMapControls::Instance->transitionToFloor(to, [&answers] { ++answers; });
  // Already being there is answered within the call itself; any other answer comes later, and the
  // check after 6 s catches a second one.
  EXPECT_EQ(answers, at_once ? 1 : 0);
  Play("wait 6");
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(floors().currentFloor, to);
  EXPECT_EQ(FloorManager::FloorIsIsolated, to != kOutdoors);
  EXPECT_FALSE(FloorManager::FloorSelectorEnabled);
  EXPECT_FALSE(camera().isAnimatingTransition);
}

INSTANTIATE_TEST_SUITE_P(Table, FloorControls,
                         testing::Values(Transition{kOutdoors, kOutdoors, true},
                                         Transition{kOutdoors, 2, false},
                                         Transition{kSelector, kOutdoors, false},
                                         Transition{kSelector, 1, false}, Transition{1, 1, true},
                                         Transition{1, 2, false}, Transition{1, kOutdoors, false}));

// A long mill seen broadside from the east, with a basement, two floors and an attic, tuned as
// docs/venue.md says, on either device.
struct SpreadMill : support::AppTest, testing::WithParamInterface<host::DeviceKind> {
  void SetUp() override {
    options.venue = host::SampleFolder() / "mill";
    options.device = GetParam();
    ReachTheMap();
  }
  static FloorManager& floors() { return *FloorManager::Instance; }
  static Vec2 OnScreen(Vec3 point) {
    return drive::ToPoints(Camera::Main()->WorldToScreenPoint(point));
  }
};

TEST_P(SpreadMill, TheFloorNamedIsTheFloorInFocusAndATapOnItOpensIt) {
  Receiver& canvas = FindNode("MainUICanvas(Clone)")->Add<Receiver>();
  floors().ToggleFloorSelector();
  Play("wait 4");
  const Vec2 middle = drive::ToPoints(Screen().size() / 2.0f);
  // Each floor differs from the one before, so every drag must send a new focus message.
  for (const int floor : {-1, 2, 1, 0, -1, 2}) {
    SCOPED_TRACE(floor);
    const FloorGroup& wanted = *floors().GetFloorGroup(floor);
    canvas.Take();
    // Aims at the place that the floor was spread to, as a floor out of focus stands aside from
    // it.
    visitor->Drag(OnScreen(wanted.FloorSelectorPosition), middle, 0.6f);
    Play("wait 1");
    ASSERT_FALSE(canvas.heard.empty());
    EXPECT_EQ(canvas.heard.back(), fmt::format("FloorSelectorFloorInFocus {}", floor));
    for (const FloorGroup* group : floors().GetFloorGroups()) {
      // The floor in focus stands where it was spread to, and the others make way.
      EXPECT_EQ(group->GetDeltaDistance() == 0, group == &wanted) << group->Position;
    }
    // What the finger meets there is that floor.
    EXPECT_EQ(floors().FindTappedFloor(Screen().size() / 2.0f), floor);
  }
  // Floor 2 came last and is still in the middle, so this tap opens it.
  visitor->Tap(middle);
  Play("wait 1.5");
  EXPECT_EQ(floors().currentFloor, 2);
}

INSTANTIATE_TEST_SUITE_P(BothDevices, SpreadMill,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet),
                         [](const auto& info) {
                           return info.param == host::DeviceKind::kPhone ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace guide
