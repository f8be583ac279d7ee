/*
 * Checks the rows of My List and the Feedback form in the running app. Both suite names are
 * aliases of the same fixture, so each test has to call ReachTheMap itself. The Feedback tests
 * choose a star, which decides between the low-rating form and the high-rating page, and then look
 * at positions on the screen or at what the device was asked to open.
 */
#include "core/app_specific_properties.h"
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
  // The zone borrows the pictures of work 311, so that its row has one to load.
  index.GetZoneById(31)->images = index.GetPointOfInterestById(311)->images;
  auto& entries = MyListManager::Instance->EntryList.EntryList;
  entries = {{POI, 99999}, {POI, 151}, {Zone, 31}, {POI, 311}};
  Play(R"(tap "My List"
          until "Celadon Bottle"
          gone RemoveButtonClicked 0
          tap Edit
          until RemoveButtonClicked)");
  const auto& rows = FindComponent<Screen7>()->Entries;
  // Four entries but three rows: 99999 matches no work, so it stays in the list without being
  // shown.
  ASSERT_EQ(rows.size(), 3);
  rows[0]->RemoveButtonClicked();
  rows[1]->RemoveButtonClicked();
  Play(R"(gone "Corn Poppy"
          until "Botanical Cabinet"
          wait 1)");
  // Removing the two works must touch neither the zone nor the entry without a row, although that
  // entry makes row numbers and entry numbers differ.
  EXPECT_THAT(entries, testing::ElementsAre(MyListEntry(POI, 99999), MyListEntry(Zone, 31)));
  EXPECT_TRUE(rows[0]->MyTexture);
}

TEST_F(FeedbackTab, TheLastStarTappedDecidesEvenWhenTheTabIsLeft) {
  ReachTheMap();
  // Star3 follows Star5 with no wait between them, and the tab is left at once. On return the
  // low-rating form has to be up, and the page that five stars would open must not be active.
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

// Gives the position of a control by name, or a vector of -1 if it is not on the screen. Two
// missing controls would compare equal, so the callers first wait for the control with "until".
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
    // Returns to the stars, so that the next rating can be given.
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
    // kKeyboardHeight is a share of the screen's height, and y grows upwards, so the field's lower
    // edge must not be below the keyboard's top.
    EXPECT_GE(field->rect().ScreenBox().min.y, Screen8::kKeyboardHeight * Screen().height);
  }
}

// Nobody is thanked for what never left: without an app for the mail draft or the store page the
// visitor is told so, and where to write; with one, the thanks stand as they are.
TEST_F(FeedbackTab, ThanksOnlyWhenAnAppTookTheDraftOrTheStorePage) {
  ReachTheMap();
  const std::string address = AppSpecificProperties::Instance->feedback_address;
  // The second time the fields still hold the first time's texts.
  const std::string low = R"(tap Star2
                             until SubmitFeedbackButton
                             wait 1
                             tap LowRatingCommentsField_t
                             type "The audio was lovely"
                             tap LowRatingEmailField
                             type "ann@mail.org "
                             tap SubmitFeedbackButton)";
  const std::string low_again =
      "tap Star2\nuntil SubmitFeedbackButton\nwait 1\ntap SubmitFeedbackButton";
  const std::string high = "tap Star5\nuntil HighRatingOKButton\nwait 1\ntap HighRatingOKButton";
  // apps says whether the device has an app to take the draft or the store page. title is the
  // heading to wait for, text a part of the message, and button the one that closes it.
  struct Case {
    std::string steps;
    bool apps;
    const char* title;
    const char* text;
    const char* button;
  };
  // The form stays after a draft that no app took, so that case comes last.
  const Case cases[] = {
      {low, true, "Thank You", "You're feedback has been submited.", "Close"},
      {high, true, "Thank You", "Your feedback has been submitted.", "OK"},
      {high, false, "Store Not Available", "no app that opens the store page", "OK"},
      {low_again, false, "Feedback Not Sent", "your feedback was not sent", "Close"},
  };
  for (const Case& c : cases) {
    device().apps = c.apps;
    // Emptied for each case, so that the count of one below belongs to this case alone.
    device().opened.clear();
    Play("tap Feedback\nwait 0.5\n" + c.steps + fmt::format("\nuntil \"{}\" 2", c.title));
    EXPECT_THAT(TextsOnScreen(),
                testing::Contains(testing::Field(&Sighting::name, testing::HasSubstr(c.text))))
        << c.title;
    if (!c.apps) {
      EXPECT_THAT(TextsOnScreen(),
                  testing::Contains(testing::Field(&Sighting::name, testing::HasSubstr(address))));
    }
    // One request is recorded in every case, also where no app took it: the failure is known only
    // after trying, and nothing is sent twice.
    EXPECT_EQ(device().opened.size(), 1u) << c.title;
    Play(fmt::format("tap {}\nwait 1", c.button));
  }
}

}  // namespace
}  // namespace guide
