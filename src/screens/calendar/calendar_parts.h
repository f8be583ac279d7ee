#pragma once

#include "engine/text/dates.h"
#include "ui/kit/view.h"

namespace guide::Tarvelon::Calendar {

using DayCallback = std::function<void(Date)>;

inline constexpr Date kNoDate = std::chrono::year(1) / 1 / 1;
inline constexpr int kDaysInWeek = 7;
inline constexpr int kWeeksShown = 6;

inline Date FirstOfMonth(Date day) { return day.year() / day.month() / 1; }

namespace Controller {

// One cell of the month's grid.
class CalendarDayController : public Component {
 public:
  Handle<Image> backgroundColor;
  Handle<Text> number;
  Handle<Button> button;
  std::chrono::weekday dayOfWeek;
  Date dateOfDay = kNoDate;
  std::function<void(CalendarDayController&)> daySelected;
  Color colorTwo, colorThree, colorFour;

  std::chrono::weekday DayOfWeek() const { return dayOfWeek; }
  Date DateOfDay() const { return dateOfDay; }
  // A cell outside the month is blank.
  void SetUp(Date date, bool in_month);
  void OnClick();
  void Select();
  void Deselect();
};

// The grid of six weeks, whose cells serve every month.
class DaysHolderController : public Component {
 public:
  Handle<Rect> self;
  Handle<GridLayout> layoutGroup;
  // The first cell, and the template of the others.
  Handle<CalendarDayController> day;
  std::vector<Handle<CalendarDayController>> days;
  Color colorTwo, colorThree, colorFour;
  Handle<CalendarDayController> currentlySelectedDay;
  Date currentlySelectedDate = kNoDate;
  DayCallback daySelected;

  void Initialize(Date StartingDT, Date month, Color two, Color three, Color four,
                  DayCallback callback);
  void CreateCalendarForMonth(Date month);

 private:
  void OnCellSelected(CalendarDayController& cell);
};

// The header: the month, the two arrows and the weekdays' names.
class MonthYearHolderController : public Component {
 public:
  Handle<Button> backButton, forwardButton;
  Handle<Image> backButtonColor, forwardButtonColor;
  Handle<Text> monthLabel;
  Handle<Rect> self;
  std::vector<Handle<Text>> days;
  Handle<Image> bodyColor;

  void Initialize(Action back, Action forward, Color one, Color two, Color four);
  void ShowMonth(Date month);
};

}  // namespace Controller
}  // namespace guide::Tarvelon::Calendar
