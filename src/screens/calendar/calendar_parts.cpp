/*
 * Fills the month grid and its header. The grid makes its 42 cells once and refills them for each
 * month it shows. A tap runs from the cell's OnClick through Select to the grid's OnCellSelected,
 * which clears the former cell and passes the date to the owner's callback. Filling a month that
 * holds the selected date takes the same path, so the callback can run without a tap.
 */
#include "screens/calendar/calendar_parts.h"

#include "engine/text/strings.h"
#include "engine/text/unicode.h"

namespace guide::Tarvelon::Calendar::Controller {

// Ends deselected, because a reused cell may still wear the highlight of the month shown before.
void CalendarDayController::SetUp(Date date, bool in_month) {
  dateOfDay = date;
  number->SetText(std::to_string(static_cast<unsigned>(date.day())));
  number->SetEnabled(in_month);
  button->SetEnabled(in_month);
  Deselect();
}

void CalendarDayController::OnClick() {
  if (daySelected) return Select();
  LogWarning("DateSelected did not have any subscribers!");
  Log("Date Of Day: {}", IsoDate(dateOfDay));
}

void CalendarDayController::Select() {
  number->color = colorFour;
  backgroundColor->color = colorTwo;
  daySelected(*this);
}

void CalendarDayController::Deselect() {
  number->color = colorThree;
  backgroundColor->color = colorFour;
}

void DaysHolderController::Initialize(Date StartingDT, Date month, Color two, Color three,
                                      Color four, DayCallback callback) {
  currentlySelectedDate = StartingDT;
  colorTwo = two;
  colorThree = three;
  colorFour = four;
  daySelected = std::move(callback);
  // Divides the grid's size at this moment into 7 columns and 6 rows: 350 by 300 gives cells of 50
  // by 50.
  layoutGroup->Edit().cell_size = self->size() / Vec2(kDaysInWeek, kWeeksShown);
  day->node().SetActive(true);
  for (int i = 0; i < kDaysInWeek * kWeeksShown; ++i) {
    // The template serves as the first cell itself, so 42 cells take 41 clones.
    auto& cell = i == 0 ? *day : Clone(day->node(), &node()).Require<CalendarDayController>();
    cell.dayOfWeek = std::chrono::weekday(i % kDaysInWeek);
    cell.colorTwo = colorTwo;
    cell.colorThree = colorThree;
    cell.colorFour = colorFour;
    cell.daySelected = [this](CalendarDayController& picked) { OnCellSelected(picked); };
    days.emplace_back(cell);
  }
  CreateCalendarForMonth(month);
}

void DaysHolderController::CreateCalendarForMonth(Date month) {
  const std::chrono::sys_days first = FirstOfMonth(month);
  // Sunday counts as 0, matching the weekdays given to the columns. A month that starts on a
  // Wednesday has 3 leading cells, and cell 3 shows the 1st.
  const int leading = std::chrono::weekday(first).c_encoding();
  const Date selected = currentlySelectedDate == kNoDate ? Today() : currentlySelectedDate;
  for (int i = 0; i < std::ssize(days); ++i) {
    // Leading cells get the 1st as well, so the month alone cannot tell that they are blank; the
    // index test below does.
    const Date date = first + std::chrono::days(std::max(0, i - leading));
    const bool in_month = i >= leading && date.month() == month.month();
    days[i]->SetUp(date, in_month);
    // Must follow SetUp, which would wipe the highlight.
    if (in_month && date == selected) days[i]->Select();
  }
}

void DaysHolderController::OnCellSelected(CalendarDayController& cell) {
  const bool same_cell = currentlySelectedDay == &cell;
  // Showing the same month again reselects the same cell and date, which is no news for the
  // callback.
  if (same_cell && cell.dateOfDay == currentlySelectedDate) return;
  // One cell can stand for different dates in different months. It is then not deselected, since
  // Select has just painted it.
  if (currentlySelectedDay && !same_cell) currentlySelectedDay->Deselect();
  currentlySelectedDay = cell;
  currentlySelectedDate = cell.dateOfDay;
  daySelected(currentlySelectedDate);
}

void MonthYearHolderController::Initialize(Action back, Action forward, Color one, Color two,
                                           Color four) {
  backButton->on_click.Add(this, std::move(back));
  forwardButton->on_click.Add(this, std::move(forward));
  for (const auto& name : days) name->color = one;
  bodyColor->color = two;
  monthLabel->color = backButtonColor->color = forwardButtonColor->color = four;
}

void MonthYearHolderController::ShowMonth(Date month) {
  monthLabel->SetText(ToUpper(ReplaceAll(FormatYearAndMonth(month), ",", "")));
}

}  // namespace guide::Tarvelon::Calendar::Controller
