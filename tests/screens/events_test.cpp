/*
 * Tests the events tab against a web server run by the test: the day's list, the detail opened
 * from it, failed and oversized answers, and work interrupted by leaving the tab or picking
 * another day. The fixture points the feeds at that server and builds the panel; a test then sets
 * the answers, enters the tab and lets Settle run the frames before it reads the texts.
 * Exhibitions are an empty list unless a test serves others, so an event test sees its own entries
 * alone.
 */
#include "engine/bridge/device.h"
#include "engine/net/web_request.h"
#include "engine/scene/resources.h"
#include "screens/events/event_detail_screen.h"
#include "screens/events/events_screen.h"
#include "support/panel_test.h"
#include "support/web_server.h"
#include "ui/kit/style.h"

namespace guide {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

const std::string kEvents = "/content/mxkweb/api/v1/data.getEventsByDate.json";
const std::string kExhibitions = "/content/mxkweb/api/v1/data.getExhibitionsByDate.json";
const std::string kOneEvent = R"([{"category": "Talks", "title": "One"}])";

class EventsTest : public support::PanelTest {
 protected:
  // The feeds' address, the default answer and the calendar's template are all in place before the
  // panel is built.
  EventsTest() {
    venue.feeds_base = site.Url("");
    site.Serve(kExhibitions, {"[]"});
    Resources::RegisterTemplate(Tarvelon::Calendar::kResourcePath,
                                Tarvelon::Calendar::BuildCalendar);
    BuildPanel(BuildEventsPanel);
  }
  void Settle() {
    // Runs at least 70 frames, so that animations and requests that start late get their time, and
    // then goes on until no request is under way. The short wait for activity keeps the loop from
    // racing through frames. A request left hanging would hold it up.
    for (int frame = 0; frame < 70 || WebRequest::AnyUnderWay(); ++frame) {
      if (WebRequest::AnyUnderWay()) WebRequest::WaitForActivity(0.01f);
      Frames(1);
    }
  }
  static TodaysEventsScreen& screen() { return *TodaysEventsScreen::Instance; }
  // The day's one event, "One", opened from the list.
  EventDetailScreen& OpenTheEvent(const std::string& event) {
    site.Serve(kEvents, {"[" + event + "]"});
    EnterTab();
    Settle();
    Tap("One");
    Settle();
    return *EventDetailScreen::Instance;
  }
  // Takes the texts of the scrolling list alone, without the panel's title and date that Texts
  // also returns.
  static std::vector<std::string> Listed() { return TextsUnder(screen().scroller->node()); }

  support::WebServer site;
};

TEST_F(EventsTest, GroupsByCategoryAndCopesWithBadTimesAndPictures) {
  // Answers with status 200 but with bytes that are no picture, so the failure comes at decoding.
  site.Serve("/junk.png", {"no picture"});
  site.Serve(kEvents, {fmt::format(R"([
      {{"category": "A", "title": "One", "event_start_time": "2026-01-01T19:30:00Z", "image_url": "{}"}},
      {{"category": "b", "title": "Two", "event_start_time": "soon", "image_url": "file:///etc/hosts"}},
      {{"category": "A", "title": "Three"}}])",
                                   site.Url("/junk.png"))});
  site.Serve(kExhibitions, {R"([{"title": "Four", "start_date": "May", "end_date": "June"},
                                {"title": "Five", "start_date": "1900", "ongoing": true}])"});
  EnterTab();
  Settle();
  // "Three" joins "One" under A although "Two" stands between them in the feed. 19:30 UTC is 2:30
  // PM five hours behind, the unreadable "soon" gives no line, and neither do the dates of an
  // exhibition that is ongoing.
  EXPECT_THAT(Listed(), ElementsAre("A", "One", "2:30 PM", "Three", "B", "Two",
                                    "SPECIAL EXHIBITIONS", "Four", "May to June", "Five"));
  EXPECT_EQ(Spinners(), 0);
  // The picture with a file address is turned down and logged, and the event itself stays in the
  // list.
  EXPECT_EQ(log.Count("Error loading image::file:"), 1);
  Tap("One");
  Settle();
  EXPECT_THAT(Texts(), ElementsAre("Events", "One", "Free"));
  EXPECT_FALSE(EventDetailScreen::Instance->EventImage->active());
}

TEST_F(EventsTest, AnotherDayCanBePickedAfterAFailure) {
  // One answer for each request in order: a server error on entering, an object where a list is
  // expected on the 20th, an empty list on the 21st and one event on the 22nd. An extra request
  // would shift all that follow.
  site.ServeInTurn(kEvents, {{.status = 500}, {R"({"items": []})"}, {"[]"}, {kOneEvent}});
  EnterTab();
  Settle();
  EXPECT_THAT(Texts(), Contains("Events could not be loaded"));
  for (const auto& [day, shown] :
       {std::pair{"20", "Events could not be loaded"}, std::pair{"21", "No events on this day"},
        std::pair{"22", "One"}}) {
    // The label's text changes with the day, so it is read afresh each time to find the button
    // that opens the calendar.
    Tap(screen().TodaysDateLabel->text());
    Settle();
    Tap(day);
    Settle();
    EXPECT_THAT(Texts(), Contains(shown));
  }
  EXPECT_EQ(screen().TodaysDateLabel->text(), "Thursday, January 22, 2026");
  EXPECT_EQ(site.Requests(kExhibitions + "?date=2026-01-22"), 1);
}

// Valid JSON, then blanks without end: each feed is refused as a broken one, and not read on.
TEST_F(EventsTest, AFeedThatNeverEndsIsShownAsAFailure) {
  for (const std::string& feed : {kEvents, kExhibitions}) {
    SCOPED_TRACE(feed);
    site.Serve(kEvents, {kOneEvent});
    site.Serve(kExhibitions, {"[]"});
    // Replaces one of the two good answers above, which shows that a single broken feed is enough
    // for the failure message.
    site.Serve(feed, {.body = "[]", .endless = true});
    EnterTab();
    Settle();
    EXPECT_THAT(Texts(), Contains("Events could not be loaded"));
    // Looks for the feed's path as well as the message, since the log keeps the lines of the round
    // before.
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [&](const std::string& line) {
                                      return line.find(feed) != line.npos &&
                                             line.find("the answer is larger than") != line.npos;
                                    }),
              1);
    // Seen from the server: the connection is dropped and not read on in the background.
    EXPECT_TRUE(site.StopsSending(feed));
    LeaveTab();
  }
}

TEST_F(EventsTest, APictureLargerThanItsLimitIsRefused) {
  // The declared length is one byte over the limit and the body never comes, so the refusal has to
  // rest on the header. Waiting for the body would keep Settle from finishing.
  site.Serve("/huge.png",
             {.body = "x", .declared_length = kMostPictureFileBytes + 1, .hangs = true});
  site.Serve(kEvents,
             {fmt::format(R"([{{"category": "Talks", "title": "One", "image_url": "{}"}}])",
                          site.Url("/huge.png"))});
  site.Serve(kExhibitions, {"[]"});
  EnterTab();
  Settle();
  EXPECT_THAT(Listed(), Contains("One"));
  EXPECT_EQ(Spinners(), 0);
  EXPECT_EQ(log.Count(fmt::format("larger than the {} bytes allowed", kMostPictureFileBytes)), 1);
}

TEST_F(EventsTest, WorkCutOffByLeavingTheTabIsTakenUpAgain) {
  site.Serve(kEvents, {R"([{"category": "Talks", "title": "One", "image_url": "gone.png"}])"});
  EnterTab();
  Settle();
  // Two days are asked for in a row and the calendar is opened, then the tab is left in the midst
  // of it. The calendar must go with the tab.
  screen().NewDateSelected(2026y / 2 / 2);
  screen().NewDateSelected(2027y / 2 / 2);
  screen().DateButtonClicked();
  LeaveTab();
  EXPECT_FALSE(FindNode("Calendar(Clone)"));

  EnterTab();
  while (!screen().InterfacePopulated) Frames(1);
  // Leaves as soon as the list is filled, while the event's picture is still to be dealt with.
  LeaveTab();
  // Makes sure that work really was cut off; with nothing pending, the rest would prove little.
  ASSERT_EQ(screen().EventProcessingList.size(), 1);
  EnterTab();
  Settle();
  // The event appears once, so taking up the work again does not add its row a second time.
  EXPECT_THAT(Listed(), ElementsAre("TALKS", "One"));
  EXPECT_EQ(Spinners(), 0);
}

// The panel still takes taps while it fades out; a calendar opened then would stay over the map.
TEST_F(EventsTest, TheDateButtonPressedAsTheTabGoesOpensNoCalendar) {
  site.Serve(kEvents, {kOneEvent});
  EnterTab();
  Settle();
  LeaveTab();
  screen().DateButtonClicked();
  // Gives the fade and a calendar that might have opened time to show themselves.
  Frames(60);
  EXPECT_FALSE(FindNode("Calendar(Clone)"));
}

TEST_F(EventsTest, TheLoadingWindowStandsUntilTheDaysListHasArrived) {
  // The second day's request may well reach the server first.
  site.Serve(kEvents, {.body = "[", .hangs = true});
  // The address with its date answers for 2 February alone, beside the hanging answer for other
  // days.
  site.Serve(kEvents + "?date=2026-02-02", {kOneEvent});
  EnterTab();
  // Pass and not Settle, which would wait on the hanging request.
  Pass(1);
  EXPECT_THAT(Texts(), ElementsAre("Events", screen().TodaysDateLabel->text(), "Loading events"));

  // Another day is asked for while the first is still on its way.
  screen().NewDateSelected(2026y / 2 / 2);
  // Settle can finish here because asking for the new day gives up the old request.
  Settle();
  EXPECT_THAT(Texts(), ElementsAre("Events", "Monday, February 02, 2026", "TALKS", "One"));
  EXPECT_THAT(Listed(), ElementsAre("TALKS", "One"));
}

// Paragraphs stand apart by the gap between a card's paragraphs, on the first showing and when the
// open detail is refilled; a line break inside a paragraph keeps the lines together.
TEST_F(EventsTest, TheDescriptionsParagraphsStandApartAsACardsDo) {
  EventDetailScreen& detail = OpenTheEvent(R"({"category": "Talks", "title": "One",
                                               "description": "<p>Tea<br>cake</p><p>Music</p>"})");
  // Measures from the bottom of each piece to the top of the next, with y growing upwards. "Tea",
  // "cake" and "Music" give two gaps: 0 at the line break and the full gap between the paragraphs.
  const auto gaps = [&] {
    std::vector<float> gaps;
    const auto pieces = detail.DescriptionLabel_t->Pieces();
    for (size_t i = 1; i < pieces.size(); ++i) {
      gaps.push_back(pieces[i - 1].box.min.y - pieces[i].box.max.y);
    }
    return gaps;
  };
  EXPECT_THAT(gaps(), ElementsAre(0, kParagraphGap));
  // Fills the detail directly while it is open, so the old pieces have to give way to the new.
  detail.RePopulate(QvxEvent{{.title = "Two", .description = "<p>Tea</p><p>Music</p>"}}, {}, {},
                    true);
  Frames(2);
  EXPECT_THAT(gaps(), ElementsAre(kParagraphGap));
}

TEST_F(EventsTest, AnOpenDetailIsRefilledWhereItStands) {
  EventDetailScreen& detail = OpenTheEvent(R"({"category": "Talks", "title": "One", "cost": 7,
                                               "description": "<p>Tea &amp; cake</p>"})");
  ASSERT_TRUE(detail.IsOpen());
  // Kept to show that refilling leaves the detail where it is and does not slide it in again.
  const Vec2 standing = detail.RT->anchored_position();

  // The older kind of row, which the list no longer makes, hands its picture on whole.
  auto& row = CreateNode("Row").Add<UIExhibitionListItem>();
  row.PreviewImage = CreateNode("Picture").Add<Image>();
  // A ready texture, so the detail can show a picture without any request.
  row.PreviewImage->texture = Texture::Filled(8, 8, kWhite);
  row.Exhibition = {{.title = "Four",
                     .description = "<p>It&#8217;s <span>late</span> &amp; <b>dark</b></p><p>Go"
                                    "</p>&#9999;&hellip;",
                     .event_location = "Garden"}};
  row.OnClick();
  Frames(40);
  EXPECT_TRUE(detail.IsOpen());
  EXPECT_EQ(detail.RT->anchored_position(), standing);
  EXPECT_FALSE(screen().IsOpen());
  EXPECT_EQ(detail.TitleLabel_t->text(), "Four");
  EXPECT_EQ(detail.CostLabel_t->text(), "No ticket required");
  // Entities are decoded, with the curly apostrophe shown as a straight one. The span is dropped
  // while the bold tag stays, paragraphs are parted by an empty line, and the text after the last
  // paragraph becomes one of its own.
  EXPECT_EQ(detail.DescriptionLabel_t->text(), "It's late & <b>dark</b>\n\nGo\n\n✏…");
  EXPECT_TRUE(detail.EventImage->active());
  EXPECT_FALSE(detail.MoreEventsLabel_t->active());

  // Stands in for the device and notes each address it is asked to open, so nothing leaves the
  // test.
  struct Opener : Device {
    bool OpenUrl(const std::string& url) override {
      opened.push_back(url);
      return true;
    }
    std::vector<std::string> opened;
  } device;
  device.Attach();
  Tap("Garden");
  // A plain place name is no address, so tapping it opens nothing.
  EXPECT_THAT(device.opened, testing::IsEmpty());
  // A location that is an address itself goes to the device unchanged.
  row.Exhibition.event_location = "geo:42.45,-73.25";
  row.OnClick();
  Frames(1);
  Tap("geo:42.45,-73.25");
  EXPECT_THAT(device.opened, ElementsAre("geo:42.45,-73.25"));
}

}  // namespace
}  // namespace guide
