/*
 * Drives the swiping pager with a simulated finger, and the floor and dot pagers through taps and
 * calls, then checks a gradient's colours. The swipe tests share three pages titled by their
 * index, with a dot for each, and wait for a glide to settle before they look. The toggle tests
 * collect what the callbacks report, so a missing, doubled or unwanted report shows up in the
 * list.
 */
#include "engine/render/overlay.h"
#include "support/widget_test.h"
#include "ui/mobile_pager.h"
#include "ui/simple_gradient.h"
#include "ui/toggle_pagers.h"

namespace guide {
namespace {

using testing::ElementsAre;

class Pagers : public support::WidgetTest {
 protected:
  Pagers() {
    dots.Bind(pager.Pagination);
    for (const char* title : {"0", "1", "2"}) {
      content.Box().Label(title).Centered();
      AsPageDot(dots.Box());
    }
  }
  void ExpectToRestOn(int page) {
    // Two seconds let the glide finish. The current page then lies at x 0 and its dot alone is on.
    Pass(2);
    EXPECT_EQ(pager.CurrentPage(), page);
    EXPECT_NEAR(content.node().child(page).position().x, 0, 0.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dots.node().child(i).Get<Toggle>()->is_on(), i == page);
  }

  // The order of these four matters: the pager is built on the canvas, its content is looked up
  // inside it, and the constructor's body then fills the content and the dots.
  View canvas = Build([](View) {});
  MobilePager& pager = Pager(canvas, "Pager").Get<MobilePager>();
  View content = View(pager).Child("Content");
  View dots = PageDots(canvas).Bottom(28);
};

TEST_F(Pagers, FlickTurnsOnePageAndASlowDragSnapsToTheNearest) {
  struct Case {
    float travel;
    int frames, page;
  };
  // Each case starts on the page where the last one ended. A drag of 150 units turns no page in 40
  // frames, at 3.75 a frame, but does in 25, at 6 a frame; 80 units turn none even at 16 a frame.
  // The first page holds against a drag to the right, the last against one to the left.
  const Case cases[] = {{150, 10, 0},  {-150, 40, 0}, {-80, 5, 0}, {-340, 28, 1},
                        {-150, 25, 2}, {-300, 10, 2}, {250, 60, 1}};
  pager.Begin();
  for (const auto& [travel, frames, page] : cases) {
    SCOPED_TRACE(fmt::format("{} units in {} frames", travel, frames));
    // Centred on x 187 to keep the finger on the canvas: a travel of -340 runs from 357 to 17.
    Drag({187 - travel / 2, 300}, {187 + travel / 2, 300}, frames);
    ExpectToRestOn(page);
  }
}

TEST_F(Pagers, BeginningAgainDoesNotDoubleTheButtons) {
  TextButton(canvas, "NextButton", "Next").Top(44).Bind(pager.NextButton);
  pager.Begin();
  // If this bound the button a second time, one tap would go on to page 2.
  pager.Begin();
  Tap("Next");
  ExpectToRestOn(1);
  // Pages run from 0 to 2, so this request changes nothing.
  pager.GoToScreen(3);
  ExpectToRestOn(1);
}

TEST_F(Pagers, PageCheckCorrectsTheStartAlsoAfterThePanelWasHidden) {
  canvas.node().SetActive(false);
  canvas.node().SetActive(true);
  std::vector<int> reported;
  pager.OnPageChanged.Add(&venue, [&](int page) { reported.push_back(page); });
  pager.StartingScreen = 1;
  pager.PageStep = 0;
  pager.Begin();
  ExpectToRestOn(0);
  // The start on page 1 is reported first, then the correction to page 0.
  EXPECT_THAT(reported, ElementsAre(1, 0));
  EXPECT_EQ(pager.PageStep, 1125);
}

TEST_F(Pagers, PagesReplacedDuringAGlideShowTheFirst) {
  pager.Begin();
  pager.GoToScreen(2);
  // A third of a second, which leaves the glide unfinished.
  Frames(20);
  Handle<Node> pages[3];
  // Each removal moves the rest up, so index 0 hands over pages 0, 1 and 2 in turn.
  for (auto& page : pages) pager.RemoveChild(0, page);
  EXPECT_EQ(pager.CurrentPage(), -1);
  pager.AddChild(*pages[2]);
  pager.AddChild(*pages[0]);
  ExpectToRestOn(0);
  EXPECT_THAT(Texts(), ElementsAre("2"));
}

using ToggleRows = support::WidgetTest;

TEST_F(ToggleRows, FloorsStandHighestFirstAndAPickIsReportedOnce) {
  const View row = Build([](View) {}).Row().Top(44).With<ToggleGroup>();
  auto& pager = row.Add<UIFloorPager>();
  row.Template("Floor",
               [](View floor) {
                 floor.Size(44, 44).Background(kWhite).Label("").Fill();
                 floor.Add<Toggle>().SetMark(&floor.Get<Image>());
               })
      .Bind(pager.toggleTemplate);
  std::vector<UIFloorPager::FloorPtr> floors;
  // Out of order on purpose. The labels are the positions plus one, so the row must read 3, 2, 1.
  for (const int position : {2, 0, 1}) {
    floors.emplace_back(std::make_shared<QvxFloor>())->position = position;
  }
  std::vector<int> picked;
  pager.onFloorSelected.Add(&venue, [&](auto floor) { picked.push_back(floor->position); });
  // Setting the floors again must replace the toggles, not add three more.
  for (int i = 0; i < 2; ++i) pager.SetFloors(floors);
  EXPECT_THAT(Texts(), ElementsAre("3", "2", "1"));
  Tap("1");
  pager.deselectAll();
  // The same floor picked again after deselectAll adds no second report.
  Tap("1");
  // Index 0 is the first toggle in the row, the floor at position 2.
  pager.SetSelectedIndex(0);
  EXPECT_THAT(picked, ElementsAre(0, 2));
  EXPECT_FALSE(pager.toggles[2]->is_on());
}

TEST_F(ToggleRows, DotsReportOnlyThePageTurnedOn) {
  const View row = PageDots(Build([](View) {})).With<ToggleGroup>();
  auto& pager = row.Add<UIPagerScript>();
  row.Template("Dot", AsPageDot).Bind(pager.toggleTemplate);
  std::vector<int> picked;
  pager.onPageSelected.Add(&venue, [&](int page) { picked.push_back(page); });
  pager.SetNumberOfPages(3);
  // Going from 2 to 0 also turns a dot off, which is not reported, and 3 lies past the last page.
  for (const int page : {2, 0, 3}) pager.SetSelectedIndex(page);
  EXPECT_THAT(picked, ElementsAre(2, 0));
}

using Gradient = support::WidgetTest;

TEST_F(Gradient, ReplacesColoursByHeight) {
  OverlayVertex vertices[] = {{{0, 100}}, {{0, 25}}, {{0, 0}}};
  CreateNode("Shade").Add<SimpleGradient>().ModifyMesh(vertices);
  EXPECT_EQ(vertices[0].color, kWhite);
  // A quarter of the way up gives a quarter of white: 0.25 × 255 is 63.75, cut to 63, or 3f in
  // hex.
  EXPECT_EQ(vertices[1].color, Color::Rgb(0x3f3f3f));
}

}  // namespace
}  // namespace guide
