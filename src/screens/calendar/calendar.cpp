#include "screens/calendar/calendar.h"

namespace guide::Tarvelon::Calendar {
namespace Controller {
namespace {

constexpr Seconds kFade = 1;

}  // namespace

void CalendarController::Initialize(Date StartingDT, Vec2 dimensions, DayCallback callback,
                                    Action closedCallback) {
  CG = node().Require<CanvasGroup>();
  CG->alpha = 0;
  CG->FadeTo(1, kFade).SetEase(Ease::kOutExpo);
  dateSelected = StartingDT;
  daySelected = std::move(callback);
  calendarClosed = std::move(closedCallback);
  calendarBody->color = ColorFour;
  Resize(dimensions);
  dayHolderController->Initialize(StartingDT, defaultDate, ColorTwo, ColorThree, ColorFour,
                                  [this](Date picked) {
                                    dateSelected = picked;
                                    if (daySelected) daySelected(picked);
                                  });
  monthYearHolderController->Initialize([this] { LastMonth(); }, [this] { NextMonth(); }, ColorOne,
                                        ColorTwo, ColorFour);
  monthYearHolderController->ShowMonth(defaultDate);
}

void CalendarController::Resize(Vec2 dimensions) {
  calendarTransform->SetSize(dimensions);
  const float scale = dimensions.x / kFaceWidth;
  calendarBody->node().SetLocalScale(Vec3(scale));
  calendarBody->rect().SetSize({kFaceWidth, dimensions.y / scale + kHeaderHeight});
}

void CalendarController::Close() {
  CG->interactable = CG->blocks_raycasts = false;
  CG->FadeTo(0, kFade).SetEase(Ease::kOutExpo).OnComplete([this] { DestroyImmediate(&node()); });
}

void CalendarController::Turn(int months) {
  defaultDate = FirstOfMonth(defaultDate) + std::chrono::months(months);
  dayHolderController->CreateCalendarForMonth(defaultDate);
  monthYearHolderController->ShowMonth(defaultDate);
}

}  // namespace Controller

Controller::CalendarController& QvxCalendar::CreateCalendar(Date StartingDT, Color ThemeColor,
                                                            Vec2 dimensions, DayCallback callback,
                                                            Action closedCallback) {
  auto& calendar = Instantiate(kResourcePath).Require<Controller::CalendarController>();
  HeaderBackgroundSelectedDayBox = ThemeColor;
  calendar.ColorOne = MonthNames;
  calendar.ColorTwo = HeaderBackgroundSelectedDayBox;
  calendar.ColorThree = NonSelectedDayText;
  calendar.ColorFour = MonthYearArrowsSelectedDayTextBackground;
  calendar.Initialize(StartingDT, dimensions, std::move(callback), std::move(closedCallback));
  return calendar;
}

void CalendarTestScene::Start() {
  QvxCalendar::CreateCalendar(Today(), {1, 0, 0, 1}, {400, 300}, nullptr, nullptr);
}

}  // namespace guide::Tarvelon::Calendar
