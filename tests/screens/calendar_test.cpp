/*
 * Drives the calendar by taps and direct calls, checking how a month's days fall on its 42 cells
 * and which days it reports. Open gives the calendar a callback that writes to the fixture's
 * `picked`, from which the second test reads the reports.
 */
#include "screens/calendar/calendar.h"

#include "engine/scene/resources.h"
#include "support/widget_test.h"

namespace guide::Tarvelon::Calendar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The scene's clock stands at 1 January 2026.
class CalendarTest : public support::WidgetTest {
 protected:
  Controller::CalendarController& Open(Date start) {
    Resources::RegisterTemplate(kResourcePath, BuildCalendar);
    auto& calendar = QvxCalendar::CreateCalendar(
        start, kInk, {800, 600}, [this](Date day) { picked.push_back(IsoDate(day)); }, nullptr);
    Pass(1);
    return calendar;
  }

  std::vector<std::string> picked;
};

TEST_F(CalendarTest, EachMonthFillsItsOwnCells) {
  struct Case {
    // first_cell is the cell of the 1st, counted from a Sunday in cell 0: 1 August 2026 is a
    // Saturday, so 6.
    int months_on, first_cell, length;
    const char* label;
  };
  auto& calendar = Open(2026y / 1 / 1);
  for (const Case& month : {Case{1, 0, 28, "FEBRUARY 2026"}, Case{6, 6, 31, "AUGUST 2026"},
                            Case{4, 2, 31, "DECEMBER 2026"}, Case{14, 2, 29, "FEBRUARY 2028"}}) {
    // Steps on from the month the last case left, so the cases lie 1, 7, 11 and 25 months after
    // January 2026.
    for (int i = 0; i < month.months_on; ++i) calendar.NextMonth();
    EXPECT_EQ(calendar.monthYearHolderController->monthLabel->text(), month.label);
    for (int i = 0; i < 42; ++i) {
      const auto& cell = *calendar.dayHolderController->days.at(i);
      // For August 2026 cell 6 gives 1, cell 36 gives 31 and cell 37 is already outside.
      const int day = i - month.first_cell + 1;
      const bool inside = day >= 1 && day <= month.length;
      EXPECT_EQ(cell.button->enabled(), inside) << month.label << i;
      EXPECT_EQ(cell.number->enabled() ? cell.number->text() : "",
                inside ? std::to_string(day) : "");
    }
  }
}

TEST_F(CalendarTest, ReportsEachNewDayOnceAndGoesWhenClosed) {
  const Handle calendar = &Open(2026y / 1 / 15);
  Tap("15");
  calendar->LastMonth();
  // Where the 15th of January stood.
  Tap("18");
  // The same day again adds no second report.
  Tap("18");
  EXPECT_THAT(picked, ElementsAre("2026-01-15", "2025-12-18"));

  calendar->Close();
  // The closed calendar is still going away, but a tap no longer counts.
  Tap("19");
  EXPECT_EQ(picked.size(), 2);
  Pass(1.1f);
  EXPECT_FALSE(calendar);
}

}  // namespace
}  // namespace guide::Tarvelon::Calendar
