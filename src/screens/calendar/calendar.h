#pragma once

#include "screens/calendar/calendar_parts.h"

namespace guide::Tarvelon::Calendar {
namespace Controller {

// A month calendar on a canvas of its own.
class CalendarController : public Component {
 public:
  // The face is laid out this wide and scaled to the calendar's size; the header adds to its top.
  static constexpr float kFaceWidth = 343;
  static constexpr float kHeaderHeight = 96;

  Handle<DaysHolderController> dayHolderController;
  Handle<MonthYearHolderController> monthYearHolderController;
  Handle<Image> calendarBody;
  Handle<Rect> calendarTransform;
  // A day of the month that is shown.
  Date defaultDate = Today();
  Color ColorOne, ColorTwo, ColorThree, ColorFour;
  Date dateSelected = kNoDate;
  DayCallback daySelected;
  Action calendarClosed;
  Handle<CanvasGroup> CG;

  void Initialize(Date StartingDT, Vec2 dimensions, DayCallback callback, Action closedCallback);
  // Fades out, then destroys its object.
  void Close();
  void NextMonth() { Turn(1); }
  void LastMonth() { Turn(-1); }

 private:
  void Resize(Vec2 dimensions);
  void Turn(int months);
};

}  // namespace Controller

// The calendar's colours, and the way to open one.
struct QvxCalendar {
  static constexpr Color TARVELON_RED = Color::Rgb(0xff4336);
  static constexpr Color MonthNames = Color::Rgb(0x939eb0);
  static inline Color& HeaderBackgroundSelectedDayBox = SceneStatic(TARVELON_RED);
  static constexpr Color NonSelectedDayText = kBlack;
  static constexpr Color MonthYearArrowsSelectedDayTextBackground = kWhite;

  // It opens on the current month. If `StartingDT` lies in that, `callback` gets it at once.
  // `closedCallback` is only stored.
  static Controller::CalendarController& CreateCalendar(Date StartingDT, Color ThemeColor,
                                                        Vec2 dimensions, DayCallback callback,
                                                        Action closedCallback);
};

// Shows a calendar by itself, to try it out.
class CalendarTestScene : public Component {
 protected:
  void Start() override;
};

inline constexpr char kResourcePath[] = "Calendar";
void BuildCalendar(Node& root);

}  // namespace guide::Tarvelon::Calendar
