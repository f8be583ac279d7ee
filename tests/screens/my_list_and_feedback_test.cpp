#include "model/mobile_map_interface.h"
#include "screens/feedback/feedback_screen.h"
#include "screens/mylist/my_list_screen.h"
#include "support/app_test.h"

namespace guide {
namespace {

using MyListTab = support::AppTest;
using FeedbackTab = support::AppTest;
using enum MyListEntry::ListEntryType;

TEST_F(MyListTab, RowsRemoveTheirOwnEntriesAndAStaleEntryHasNone) {
  ReachTheMap();
  const GuideIndex& index = *MobileMapInterface::Instance;
  index.GetZoneById(31)->images = index.GetPointOfInterestById(311)->images;
  auto& entries = MyListManager::Instance->EntryList.EntryList;
  entries = {{POI, 99999}, {POI, 151}, {Zone, 31}, {POI, 311}};
  Play(R"(tap "My List"
          until "Celadon Bottle"
          gone RemoveButtonClicked 0
          tap Edit
          until RemoveButtonClicked)");
  const auto& rows = FindComponent<Screen7>()->Entries;
  ASSERT_EQ(rows.size(), 3);
  rows[0]->RemoveButtonClicked();
  rows[1]->RemoveButtonClicked();
  Play(R"(gone "Corn Poppy"
          until "Botanical Cabinet"
          wait 1)");
  EXPECT_THAT(entries, testing::ElementsAre(MyListEntry(POI, 99999), MyListEntry(Zone, 31)));
  EXPECT_TRUE(rows[0]->MyTexture);
}

TEST_F(FeedbackTab, TheLastStarTappedDecidesEvenWhenTheTabIsLeft) {
  ReachTheMap();
  Play(R"(tap Feedback
          wait 0.5
          tap Star5
          tap Star3
          tap More
          wait 2
          tap Feedback
          until SubmitFeedbackButton)");
  EXPECT_FALSE(FindComponent<Screen8>()->HighRatingOKButton->active());
}

Vec2 WhereIs(std::string_view name) {
  const auto controls = ControlsOnScreen();
  const auto found = std::ranges::find(controls, name, &Sighting::name);
  return found == controls.end() ? Vec2(-1) : found->position;
}

TEST_F(FeedbackTab, AfterARatingTheBackCaretAndTitleStandWhereOtherScreensHaveThem) {
  ReachTheMap();
  Play("tap \"What To See\"\nuntil \"After Dark\"\ntap \"After Dark\"\nuntil exitAction\nwait 1");
  const Vec2 elsewhere = WhereIs("exitAction");
  for (const char* stars : {"Star2", "Star5"}) {
    Play(fmt::format("tap Feedback\nwait 0.5\ntap {}\nuntil BackButton\nwait 1", stars));
    EXPECT_EQ(WhereIs("BackButton"), elsewhere) << stars;
    // The highest of the two, the other being the tab's.
    Vec2 title(-1);
    for (const Sighting& text : TextsOnScreen()) {
      if (text.name == "Feedback" && text.position.y > title.y) title = text.position;
    }
    EXPECT_NEAR(title.x, Screen().width / 2, 1) << stars;
    Play("tap BackButton\nuntil Star1\nwait 1");
  }
}

TEST_F(FeedbackTab, WhileTypingTheHeaderStaysAndTheFieldIsAboveTheKeyboard) {
  ReachTheMap();
  Play("tap Feedback\nwait 0.5\ntap Star2\nuntil SubmitFeedbackButton\nwait 1");
  const auto back = [] { return WhereIs("BackButton"); };
  const Vec2 header = back();
  const Screen8& screen = *FindComponent<Screen8>();
  for (const TextField* field :
       {screen.LowRatingCommentsField_t.get(), screen.LowRatingEmailField.get()}) {
    visitor->Tap(field->node().name());
    Play("wait 1");
    EXPECT_EQ(back(), header) << field->node().name();
    EXPECT_GE(field->rect().ScreenBox().min.y, Screen8::kKeyboardHeight * Screen().height);
  }
}

}  // namespace
}  // namespace guide
