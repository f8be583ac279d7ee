#include "engine/text/unicode.h"
#include "screens/calendar/calendar.h"
#include "ui/kit/kit.h"

namespace guide::Tarvelon::Calendar {
namespace {

using namespace Controller;

// Over the tabs and under the dialogs.
constexpr int kSortOrder = 50;
// The canvas is at least this large: a calendar 800 wide then nearly spans a phone.
constexpr Vec2 kLeastCanvas{875, 1400};
constexpr float kInset = 8;
constexpr float kWeekdaysHeight = 32;
constexpr float kMonthBarHeight = CalendarController::kHeaderHeight - kWeekdaysHeight - kInset;
constexpr float kDiscSize = 38;

void BuildDay(View cell) {
  auto& day = cell.Add<CalendarDayController>();
  cell.Named("button").OnClick(&day, &CalendarDayController::OnClick).Bind(day.button);
  const View disc = cell.Box("Disc").Size(kDiscSize, kDiscSize).Background(kSurface).PassTouches();
  disc.Corners(Image::kRound).Bind(day.backgroundColor);
  cell.Label("", kRowTitle).Fill().Centered().Bind(day.number);
}

void AddWeekdays(View header, MonthYearHolderController& holder) {
  const View names = header.Row(0, {kInset, 8, kInset, 0}).Bottom(kWeekdaysHeight);
  const std::chrono::sys_days sunday = std::chrono::year(2000) / 1 / std::chrono::Sunday[1];
  for (int i = 0; i < kDaysInWeek; ++i) {
    const std::string name = ToUpper(FormatDate(sunday + std::chrono::days(i), "EEE"));
    names.Label(name, kCaption).Centered().Lines(1).Grow().Bind(holder.days.emplace_back());
  }
}

View AddHeader(View face) {
  const View header = face.Box("Header").Top(kMonthBarHeight + kWeekdaysHeight);
  auto& holder = header.Add<MonthYearHolderController>();
  header.Bind(holder.self);
  const View bar = header.Row(0, {kInset, 0}).Top(kMonthBarHeight).Background(kInk);
  bar.Corners(kLargeCorner).Bind(holder.bodyColor).Get<Image>().square_bottom = true;
  const View back = IconButton(bar, "backButton", "chevron_left").Bind(holder.backButton);
  back.Child("Icon").Bind(holder.backButtonColor);
  const View month = bar.Label("", {FontFace::kSemiBold, 15, 22, 1, kWhite});
  month.Centered().Lines(1).Grow().Bind(holder.monthLabel);
  const View forward = IconButton(bar, "forwardButton", "chevron_right").Bind(holder.forwardButton);
  forward.Child("Icon").Bind(holder.forwardButtonColor);
  AddWeekdays(header, holder);
  return header;
}

View AddGrid(View face) {
  const View grid =
      face.Box("Days").Fill({kInset, kMonthBarHeight + kWeekdaysHeight, kInset, kInset});
  auto& holder = grid.Add<DaysHolderController>();
  grid.With<GridLayout>(GridSettings{.columns = kDaysInWeek}).Bind(holder.layoutGroup);
  grid.Bind(holder.self).Template("Day", BuildDay).Bind(holder.day);
  return grid;
}

}  // namespace

void BuildCalendar(Node& root) {
  const float width = std::max(kLeastCanvas.x, kLeastCanvas.y * Screen().width / Screen().height);
  const View canvas = View(root).With<Canvas>(kSortOrder).With<CanvasScaler>(width).Alpha(1);
  auto& calendar = canvas.Add<CalendarController>();
  // Over the tab bar as well; the page beneath takes the taps beside the calendar.
  AsDimmer(canvas.Box("Dimmer").Fill()).PassTouches();
  const View face = canvas.Box("Calendar").Bind(calendar.calendarTransform).Box("Face");
  face.Background(kSurface).Corners(kLargeCorner).Shadow(40).Bind(calendar.calendarBody);
  AddHeader(face).Bind(calendar.monthYearHolderController);
  AddGrid(face).Bind(calendar.dayHolderController);
}

}  // namespace guide::Tarvelon::Calendar
