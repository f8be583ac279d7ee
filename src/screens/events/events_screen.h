#pragma once

#include <map>

#include "screens/calendar/calendar.h"
#include "screens/events/event_rows.h"

namespace guide {

// The events and exhibitions of one day, from the two feeds of the venue's web site.
class TodaysEventsScreen : public UIScreen {
 public:
  static inline Handle<TodaysEventsScreen> Instance;
  GuidePtr MInterface;
  // The list shows the selected day. While it does not, each opening tries again.
  bool InterfacePopulated = false;
  // The rows whose picture is still loading, and the others.
  std::vector<Handle<UIEventListItem>> EventProcessingList, EventProcessedList;
  std::vector<Handle<UIEventCategoryItem>> CategoryProcessedList;
  std::vector<QvxEvent> AllEvents;
  std::vector<QvxExhibition> AllExhibitions;
  bool InitializedDate = false;
  Date SelectedDT;
  Handle<Text> TodaysDateLabel;
  Handle<UIEventListItem> EventTemplate;
  Handle<UIEventCategoryItem> EventCategoryTemplate;
  Handle<Image> ModalImage, DateButtonImage;
  Handle<Node> NoEventsWindow, LoadingWindow;
  // What the no-events window holds: one or the other.
  Handle<Node> empty_notice, failure_notice;
  Handle<ScrollView> scroller;
  Color ThemeColor;
  Handle<Tarvelon::Calendar::Controller::CalendarController> Calendar;

  void RePopulateInterface();
  void UnPopulateInterface();
  void EventItemClicked(const QvxEvent& Ev, TexturePtr texture, bool CollapseImage);
  void ExhibitionItemClicked(const QvxExhibition& Ex, TexturePtr texture, bool CollapseImage);

  void DateButtonClicked();
  void NewDateSelected(Date date);
  void CloseCalendar();
  void CalendarClosed();

  void SetThemeColor(Color C) override { DateButtonImage->color = ThemeColor = C; }
  void SetMobileInterface(GuidePtr MI) override { MInterface = std::move(MI); }
  void OnAwake() override;
  void OnBeginOpening() override;
  void OnManagerBeganClosing(bool RealChange) override;

 private:
  Routine PopulateInterface();
  std::string FeedUrl(std::string_view path) const;
  void ShowOutcome(bool failed);
  void AddRows();
  UIEventListItem& AddRow(const std::string& category, const std::string& title, std::string time);
  Node& AddCategory(const std::string& category);
  void StartPictures(size_t first_turn);
  Routine LoadPicture(Seconds delay, Handle<UIEventListItem> row, std::string address);
  template <class Entry>
  void ShowDetail(const Entry& entry, TexturePtr texture, const std::vector<Entry>& all,
                  bool collapse_image);

  std::map<std::string, Handle<Node>> groups_;
};

void BuildEventsPanel(UIScreenManager& panel);

}  // namespace guide
