/*
 * Downloads the events and exhibitions of one day and lists them by category, with the pictures
 * following one after another. RePopulateInterface clears the old list and starts
 * PopulateInterface, which fetches both feeds, adds the rows, starts the pictures and ends in
 * ShowOutcome. A row waits in EventProcessingList until LoadPicture has settled it, then moves to
 * EventProcessedList. A new date from the calendar takes the same path. A tap on a row fills the
 * detail page.
 */
#include "screens/events/events_screen.h"

#include "core/app_specific_properties.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/text/unicode.h"
#include "screens/common/slides.h"
#include "screens/events/event_detail_screen.h"
#include "screens/events/event_texts.h"

namespace guide {
namespace {

constexpr char kEventsFeed[] = "/content/mxkweb/api/v1/data.getEventsByDate.json";
constexpr char kExhibitionsFeed[] = "/content/mxkweb/api/v1/data.getExhibitionsByDate.json";
constexpr char kExhibitionsCategory[] = "Special Exhibitions";
constexpr char kPictureRoutine[] = "LoadPicture";
constexpr size_t kLongestNonAddress = 4;
constexpr float kRoomBetweenRows = 10;
constexpr Vec2 kCalendarSize{800, 600};
// A day's feed is some kilobytes; a larger one is broken, or never ends.
constexpr int64_t kMostFeedBytes = 16 * kMegabyte;

bool FeedFailed(const WebRequest& request) {
  if (!request.failed()) return false;
  LogWarning("The feed failed: {}", request.failure());
  return true;
}

}  // namespace

void TodaysEventsScreen::OnAwake() {
  CG->alpha = 0;
  Instance = this;
  SelectedDT = Today();
}

void TodaysEventsScreen::OnBeginOpening() {
  // A list that is already there stays, and just the pictures still pending are started again.
  InterfacePopulated ? StartPictures(0) : RePopulateInterface();
}

void TodaysEventsScreen::RePopulateInterface() {
  // Must come before StartRoutine, because it stops all routines and would end the new load as
  // well.
  UnPopulateInterface();
  LoadingWindow->SetActive(true);
  StartRoutine(PopulateInterface());
}

void TodaysEventsScreen::UnPopulateInterface() {
  // The answer for an earlier day may still be on its way.
  StopAllRoutines();
  InterfacePopulated = false;
  DestroyAll(EventProcessingList);
  DestroyAll(EventProcessedList);
  if (!CategoryProcessedList.empty()) Log("Destroy all categories");
  for (const auto& header : CategoryProcessedList) {
    Log("Destroy a category");
    // The container of the rows is a sibling of the header, not its child, so destroying the
    // header alone would leave it in the list.
    DestroyImmediate(header->CategoryParent);
  }
  DestroyAll(CategoryProcessedList);
  groups_.clear();
}

std::string TodaysEventsScreen::FeedUrl(std::string_view path) const {
  return fmt::format("{}{}?date={}", AppSpecificProperties::Instance->feeds_base, path,
                     IsoDate(SelectedDT));
}

Routine TodaysEventsScreen::PopulateInterface() {
  // The exchange yields false on the first run only. That run takes today's date afresh, as the
  // day may have changed since OnAwake; later runs keep the chosen date.
  if (!std::exchange(InitializedDate, true)) SelectedDT = Today();
  TodaysDateLabel->SetText(FormatDate(SelectedDT, "EEEE, MMMM dd, yyyy"));
  const std::string events_url = FeedUrl(kEventsFeed), exhibitions_url = FeedUrl(kExhibitionsFeed);
  Log("{}", events_url);
  const WebRequest events_request(events_url, WebRequest::Method::kGet, kMostFeedBytes);
  co_await events_request.Finished();
  const WebRequest exhibitions_request(exhibitions_url, WebRequest::Method::kGet, kMostFeedBytes);
  co_await exhibitions_request.Finished();

  Log("Deserialize EventFeed");
  // Both are told, when both fail.
  if (FeedFailed(events_request) | FeedFailed(exhibitions_request)) {
    co_return ShowOutcome(true);
  }
  auto events = ParseEventFeed(events_request.body(), events_url);
  Log("Deserialize Exhibition Feed");
  auto exhibitions = ParseExhibitionFeed(exhibitions_request.body(), exhibitions_url);
  // One unreadable feed fails the whole day, even if the other was read.
  if (!events || !exhibitions) co_return ShowOutcome(true);

  AllEvents = std::move(events->items);
  AllExhibitions = std::move(exhibitions->items);
  AddRows();
  StartPictures(1);
  ShowOutcome(false);
}

// The window opens after a failure and on a day without events, even if there are exhibitions. The
// flag then decides which notice it holds. It reads AllEvents, so on success that must be filled
// before.
void TodaysEventsScreen::ShowOutcome(bool failed) {
  InterfacePopulated = !failed;
  LoadingWindow->SetActive(false);
  NoEventsWindow->SetActive(failed || AllEvents.empty());
  failure_notice->SetActive(failed);
  empty_notice->SetActive(!failed);
  scroller->SetVerticalPosition(1);
}

void TodaysEventsScreen::AddRows() {
  for (const QvxEvent& event : AllEvents) {
    // The entry must be on the row before StartPictures, which reads the image address through
    // entry().
    AddRow(event.category, event.title, ParseAndFormatTime(event.event_start_time)).Event = event;
  }
  for (const QvxExhibition& show : AllExhibitions) {
    const std::string dates = show.ongoing ? "" : show.start_date + " to " + show.end_date;
    AddRow(kExhibitionsCategory, show.title, dates).Exhibition = show;
  }
}

UIEventListItem& TodaysEventsScreen::AddRow(const std::string& category, const std::string& title,
                                            std::string time) {
  // A new category gets an empty handle here, which is filled two lines below. Map references stay
  // valid, so group can be used throughout.
  Handle<Node>& group = groups_[category];
  const float gap = group ? kRoomBetweenRows : 0;
  if (!group) group = AddCategory(category);
  auto& row = Clone(EventTemplate->node(), group).Require<UIEventListItem>();
  const Vec2 row_size = row.node().Require<LayoutElement>().settings().min;
  Vec2& group_size = group->Require<LayoutElement>().Edit().min;
  // The group grows by each row and the gap before it. With rows 80 high, it is 80 after the
  // first, 170 after the second and 260 after the third.
  group_size = {std::max(group_size.x, row_size.x), group_size.y + gap + row_size.y};

  row.NameLabel_t->SetText(title);
  row.TimeLabel_t->node().SetActive(!time.empty());
  row.TimeLabel_t->SetText(std::move(time));
  row.ShowLoading();
  EventProcessingList.emplace_back(row);
  return row;
}

Node& TodaysEventsScreen::AddCategory(const std::string& category) {
  const View list = View(*EventCategoryTemplate).Parent();
  auto& header = Clone(EventCategoryTemplate->node(), &list.node()).Require<UIEventCategoryItem>();
  // Only the header is in capitals. The groups are keyed by the name as given, so names that
  // differ in case get separate groups.
  header.node().GetInChildren<Text>()->SetText(ToUpper(category));
  CategoryProcessedList.emplace_back(header);
  list.Column(1)
      .Named("EventCategory_" + category)
      .With<LayoutElement>()
      .Bind(header.CategoryParent);
  header.CategoryParent->layer = Layer("UI");
  return *header.CategoryParent;
}

void TodaysEventsScreen::StartPictures(size_t first_turn) {
  // Otherwise a row still loading from an earlier start would be loaded twice.
  StopRoutine(kPictureRoutine);
  size_t turn = first_turn;
  // Walks a copy, because LoadPicture erases its row from the list and has nothing to wait for
  // when there is no address. Starting at turn 1, three rows wait one, two and three staggers.
  for (const auto& row : std::vector(EventProcessingList)) {
    StartRoutine(LoadPicture(turn++ * kPictureStagger, row, row->entry().image_url),
                 kPictureRoutine);
  }
}

// The row and the address are taken by value, so that they live in the coroutine across its waits.
Routine TodaysEventsScreen::LoadPicture(Seconds delay, Handle<UIEventListItem> row,
                                        std::string address) {
  TexturePtr picture;
  // Up to four characters, or none, count as no address; such a row is settled without a wait or a
  // request.
  if (address.size() <= kLongestNonAddress) {
    LogWarning("No image available");
  } else {
    co_await Wait(delay);
    const WebRequest request(address, WebRequest::Method::kGet, kMostPictureFileBytes);
    co_await request.Finished();
    if (request.failed()) {
      LogWarning("Error loading image::{}[{}]", address, request.error());
    } else if (picture = Texture::Decode(request.body()); !picture) {
      LogError("Could not load texture::{}", address);
    }
  }
  // Has to be read before the move below empties picture. The detail page later collapses its
  // picture area by this flag.
  row->NoImageLoaded = !picture;
  row->ShowPicture(std::move(picture));
  // A row moves on after a failure too, so its picture is not tried again until the day is
  // reloaded.
  std::erase(EventProcessingList, row.get());
  EventProcessedList.push_back(row);
}

template <class Entry>
void TodaysEventsScreen::ShowDetail(const Entry& entry, TexturePtr texture,
                                    const std::vector<Entry>& all, bool collapse_image) {
  EventDetailScreen& detail = *EventDetailScreen::Instance;
  // An open page is refilled where it stands, without a second slide.
  if (detail.IsOpen()) return detail.RePopulate(entry, std::move(texture), all, collapse_image);
  detail.Populate(entry, std::move(texture), all, collapse_image);
  SlideForward(*this, detail);
}

void TodaysEventsScreen::EventItemClicked(const QvxEvent& Ev, TexturePtr texture,
                                          bool CollapseImage) {
  ShowDetail(Ev, std::move(texture), AllEvents, CollapseImage);
}

void TodaysEventsScreen::ExhibitionItemClicked(const QvxExhibition& Ex, TexturePtr texture,
                                               bool CollapseImage) {
  ShowDetail(Ex, std::move(texture), AllExhibitions, CollapseImage);
}

void TodaysEventsScreen::DateButtonClicked() {
  // The panel takes taps while it fades out, and a calendar opened then would outlive it.
  if (!Manager->bEnabled) return;
  Log("Open Calendar");
  Calendar = Tarvelon::Calendar::QvxCalendar::CreateCalendar(
      SelectedDT, ThemeColor, kCalendarSize,
      WhileAlive(this, [this](Date date) { NewDateSelected(date); }),
      WhileAlive(this, [this] { CalendarClosed(); }));
  ModalImage->node().SetActive(true);
}

void TodaysEventsScreen::NewDateSelected(Date date) {
  if (date == SelectedDT) return;
  NoEventsWindow->SetActive(true);
  CloseCalendar();
  SelectedDT = date;
  RePopulateInterface();
}

void TodaysEventsScreen::CloseCalendar() {
  // Close may report back through CalendarClosed; running that twice does no harm, as it just
  // hides the backdrop and clears the handle.
  if (Calendar) Calendar->Close();
  CalendarClosed();
}

void TodaysEventsScreen::CalendarClosed() {
  ModalImage->node().SetActive(false);
  Calendar = nullptr;
}

void TodaysEventsScreen::OnManagerBeganClosing(bool) {
  // Destroyed at once rather than closed, since the panel itself is on its way out.
  if (Calendar) DestroyImmediate(&Calendar->node());
  CalendarClosed();
}

}  // namespace guide
