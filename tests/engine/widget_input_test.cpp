/*
 * Drives widgets with simulated fingers and keys, and checks what they report and where they come
 * to rest. Taps and drags go in through the fixture's helpers, and time is then run on so that
 * scrolling can coast, spring back or snap. The checks read click counts, scroll positions, edited
 * texts and the list of what is on screen. Many steps build on the state the previous one left, so
 * their order matters.
 */
#include "support/widget_test.h"

namespace guide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetInput : public support::WidgetTest {
 protected:
  View CountingButton(View parent, std::string caption) {
    return PrimaryButton(parent, "button", caption).OnClick(&venue, [this] { ++clicks; });
  }
  // Runs a frame after each event, so one key has taken effect before the next is fed.
  void Key(KeyEvent::Kind kind, std::string text) {
    Input::Get().Feed({kind, std::move(text)});
    Frames(1);
  }

  View canvas = Build([](View) {});
  int clicks = 0;
};

TEST_F(WidgetInput, ButtonClicksOnlyWhenUsableAndReleasedOnIt) {
  const View group = canvas.Box().Fill().Alpha(1);
  const View button = CountingButton(group, "Go").Top(50);
  // A z scale of 0 leaves the button flat, with no inverse for its 3D matrix; the tap must still
  // find it.
  button.node().SetLocalScale({1, 1, 0});
  Tap("Go");
  EXPECT_EQ(clicks, 1);

  // From here on the count must stay 1: the finger lifts off the button, the group is disabled,
  // the touch is cancelled, and at last the canvas is off.
  Drag({100, 20}, {100, 300}, 5);
  group.Get<CanvasGroup>().interactable = false;
  Tap("Go");
  EXPECT_FALSE(ControlsOnScreen().at(0).interactable);
  group.Get<CanvasGroup>().interactable = true;
  Finger(Phase::kBegan, Pixel({100, 20}));
  EXPECT_TRUE(Input::Get().IsPointerOverUi());
  Finger(Phase::kCancelled, Pixel({100, 20}));
  canvas.Get<Canvas>().SetEnabled(false);
  TapAt({100, 20});
  EXPECT_FALSE(Input::Get().IsPointerOverUi());
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInput, ListCoastsSpringsBackAndADragPressesNothing) {
  const View list = ScrollColumn(canvas);
  for (int i = 0; i < 60; ++i) CountingButton(list, std::to_string(i));
  auto& scroller = list.Parent().Get<ScrollView>();
  Drag({100, 100}, {100, 400}, 10);
  // A position of 1 is the top of the list and 0 the bottom. Above 1, the list is pulled past its
  // start.
  EXPECT_GT(scroller.normalized_position().y, 1);
  Pass(1.5f);
  EXPECT_FLOAT_EQ(scroller.normalized_position().y, 1);

  Drag({100, 400}, {100, 200}, 10);
  Pass(0.2f);
  // This tap stops the coasting list and must not press the button beneath it. The finger moved
  // 200, so a position above 300 shows that the list ran on by itself.
  TapAt({100, 300});
  const float caught_at = list.rect().anchored_position().y;
  EXPECT_GT(caught_at, 300);
  Pass(1);
  EXPECT_EQ(list.rect().anchored_position().y, caught_at);
  EXPECT_EQ(clicks, 0);

  scroller.SetVerticalPosition(0);
  Tap("59");
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInput, DragAcrossAScrollViewGoesToTheEnclosingOne) {
  const View page = ScrollColumn(canvas);
  const View gallery = ScrollRow(page);
  gallery.Parent().Height(600);
  gallery.Box().Size(2000, 600);
  // Makes the page long enough to scroll. The main direction of a drag then decides: 100 across
  // and 10 down moves the gallery and leaves the page at exactly 0.
  page.Space(1000);
  Drag({300, 300}, {200, 290}, 5);
  EXPECT_LT(gallery.rect().anchored_position().x, -99);
  EXPECT_EQ(page.rect().anchored_position().y, 0);
  Drag({300, 300}, {290, 200}, 5);
  EXPECT_GT(page.rect().anchored_position().y, 99);
}

TEST_F(WidgetInput, ASnappingRowRestsOnAChildAndAFlickMovesOnlyOneOn) {
  const View row = ScrollRow(canvas, kMargin, {kMargin, 0});
  row.Parent().Top(200);
  row.Parent().Get<ScrollView>().snaps = true;
  std::vector<View> children;
  for (const float width : {300, 120, 250, 300, 200})
    children.push_back(row.Box().Size(width, 200));
  // Where the row rests with that child where the first one starts.
  const auto stop = [&](int child) {
    // Zero for the first child and negative for later ones, since the row moves left to bring them
    // to the start.
    return children[0].rect().offset_min().x - children[child].rect().offset_min().x;
  };
  const auto rest = [&](Vec2 from, Vec2 to, int frames) {
    Drag(from, to, frames);
    Pass(2);
    return row.rect().anchored_position().x;
  };
  // The swipes run in turn on the same row, each starting where the last one came to rest: child
  // 0, 1, 2, then back to 1. The quick swipes cover 330 and still move by one child.
  struct Swipe {
    Vec2 from, to;
    int frames, child;
  };
  // Slow drags settle on the nearest child; quick ones move one child, however far they go.
  for (const auto [from, to, frames, child] :
       {Swipe{{300, 100}, {250, 100}, 60, 0}, Swipe{{300, 100}, {100, 100}, 60, 1},
        Swipe{{350, 100}, {20, 100}, 4, 2}, Swipe{{20, 100}, {350, 100}, 4, 1}}) {
    EXPECT_FLOAT_EQ(rest(from, to, frames), stop(child)) << "to child " << child;
  }
}

TEST_F(WidgetInput, SliderFollowsTheFingerAndReportsTheRelease) {
  auto& slider = SliderBar(canvas, "slider").Top(44).Get<Slider>();
  std::vector<float> released;
  slider.on_end_drag.Add(&venue, [&] { released.push_back(slider.value()); });
  TapAt({187.5f, 22});
  // The finger ends beyond the slider's end and well below it, yet the slider keeps following and
  // stops at 1. A drag reports once, on release.
  Drag({20, 22}, {500, 200}, 5);
  slider.SetInteractable(false);
  TapAt({20, 22});
  EXPECT_THAT(released, ElementsAre(0.5f, 1));
  EXPECT_EQ(slider.value(), 1);
}

TEST_F(WidgetInput, FieldEditsWholeCharactersWhileItHasTheKeyboard) {
  using enum KeyEvent::Kind;
  const View form = canvas.Column().Fill();
  auto& comment = InputField(form, "comment", "Comment", 2).Get<TextField>();
  auto& email = InputField(form, "email", "Email").Get<TextField>();
  Tap("Comment");
  Key(kText, "<b>e\u0301é");
  // Left steps over the last é, and Backspace removes the e together with its combining accent.
  // Return then splits the text into "<b>" and "é", Up goes to the start of the first line, and
  // Delete takes the "<", leaving "b>", a line break and "é".
  for (const char* key : {"Left", "Backspace", "Return", "Up", "Delete"}) Key(kDown, key);
  Tap("Email");
  // The one-line field drops the line break and keeps "ab".
  Key(kText, "a\nb");
  EXPECT_TRUE(Input::Get().editing_text);
  // A tap outside the fields gives up the keyboard, so the next text goes nowhere.
  TapAt({100, 600});
  Key(kText, "lost");
  EXPECT_FALSE(Input::Get().editing_text);
  EXPECT_EQ(comment.text(), "b>\né");
  EXPECT_EQ(email.text(), "ab");
  EXPECT_THAT(Texts(), ElementsAre("b>\né", "ab"));
}

TEST_F(WidgetInput, OnlyTheLinkOfATextIsTapped) {
  const View label = canvas.Label("For tickets call <link=\"tel:1\">555</link>").Top(22);
  std::vector<std::string> targets;
  label.Get<Text>().on_link.Add(&venue, [&](std::string target) { targets.push_back(target); });
  // Lands on the label but beside the link, so it must report nothing.
  TapAt({10, 11});
  Tap("555");
  EXPECT_THAT(targets, ElementsAre("tel:1"));
}

TEST_F(WidgetInput, InspectionLeavesOutWhatCannotBeSeen) {
  canvas.Box().Alpha(0).Label("transparent");
  canvas.Box().Size(10, 10).Clip().Label("clipped").Pin({0, 0}, {50, 50});
  canvas.Label("outside").Pin({0, 0}, {400, 0});
  CountingButton(canvas, "Go").Top(100);
  canvas.Box().Top(55).Background(kWhite);
  EXPECT_THAT(Texts(), ElementsAre("Go"));
  // The white box covers the button's upper part, so the reported position must lie in the part
  // still visible. Screen y grows upwards, so lower means smaller.
  EXPECT_LT(ControlsOnScreen().at(0).position.y, Pixel({0, 55}).y);
  EXPECT_FALSE(IsCoveredByWidgets(Pixel({10, 600})));

  // The dialog's box fills the canvas, so the button behind it no longer counts and even an empty
  // spot is covered.
  DialogTexts(DialogCard(canvas.Box().Fill()), "<b>Modal</b>");
  EXPECT_THAT(Texts(), ElementsAre("Modal"));
  EXPECT_THAT(ControlsOnScreen(), IsEmpty());
  EXPECT_TRUE(IsCoveredByWidgets(Pixel({10, 600})));
}

}  // namespace
}  // namespace guide
