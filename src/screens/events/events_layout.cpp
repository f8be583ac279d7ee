/*
 * Builds the view trees of the events list and of the detail page, and binds their nodes to the
 * handles that the two screens work through. The list becomes screen 0 of the panel and the detail
 * page screen 1. Taps are wired here to the screens' own methods. Some of the nesting matters,
 * because the screens reach areas to hide or fill through a bound node's parents.
 */
#include "screens/events/event_detail_screen.h"
#include "screens/events/events_screen.h"

namespace guide {
namespace {

constexpr float kPictureAspect = 16.0f / 9;

void BuildEventRow(View view) {
  auto& row = view.Add<UIEventListItem>();
  // The row's subtitle serves as its time label, which AddRow hides when there is no time to show.
  row.Dress().subtitle.Bind(row.TimeLabel_t);
  view.OnClick(&row, &UIEventListItem::OnClick);
}

// CategoryParent stays unset in the template; AddCategory binds it on each clone.
void BuildCategoryHeader(View header) { AsSectionHeader(header).With<UIEventCategoryItem>(); }

void AddDateButton(View page, TodaysEventsScreen& screen) {
  const View button = page.Row(12, {kMargin, 0}).Named("DateButtonClicked").Height(kButtonHeight);
  button.Background(kSurface).OnClick(&screen, &TodaysEventsScreen::DateButtonClicked);
  // Bound so that SetThemeColor can tint it; the arrow at the other end stays muted.
  button.Icon("calendar_today", 20).Bind(screen.DateButtonImage);
  button.Label("", kRowTitle).Lines(1).Grow().Bind(screen.TodaysDateLabel);
  button.Icon("expand_more", kIconSize, kMuted);
  Divider(button).Floating().Bottom(kHairline);
}

// It lies in the list, above whatever exhibitions there are.
void AddNoEventsWindow(View list, TodaysEventsScreen& screen) {
  const View window = list.Column(0, {0, kMargin}).Hidden().Bind(screen.NoEventsWindow);
  EmptyNotice(window, "event_busy", "No events on this day", "Tap the date to choose another.")
      .root.Grow(0)
      .Bind(screen.empty_notice);
  EmptyNotice(window, "cloud_off", "Events could not be loaded",
              "Check your connection and come back, or choose another day.")
      .root.Grow(0)
      .Bind(screen.failure_notice);
}

void BuildList(TodaysEventsScreen& screen) {
  const View page = AsPage(screen);
  TitleBar(page, "Events");
  AddDateButton(page, screen);

  const View body = page.Box("Body").Grow();
  const View list = ScrollColumn(body);
  list.Parent().Bind(screen.scroller);
  AddNoEventsWindow(list, screen);
  // Both templates are children of the list. AddCategory finds the list as the parent of this one,
  // so it must not move elsewhere.
  list.Template("Category", BuildCategoryHeader).Bind(screen.EventCategoryTemplate);
  list.Template("EventRow", BuildEventRow).Bind(screen.EventTemplate);

  // Fills the body and not the page, which leaves the date button uncovered while a day loads.
  const View loading = body.Column(kMargin).Fill().Along(Align::kCenter).Background(kSurface);
  Spinner(loading.Bind(screen.LoadingWindow), 36).Themed();
  loading.Label("Loading events", kBody.Colored(kMuted)).Centered();

  // It only catches the taps beside the calendar, which dims the whole screen itself.
  const View backdrop = page.Box("ModalImage").Floating().Fill().Background(kClear).Hidden();
  backdrop.OnClick(&screen, &TodaysEventsScreen::CloseCalendar).Bind(screen.ModalImage);
  backdrop.Get<Control>().SetTarget(screen.ModalImage);
}

View AddFact(View facts, std::string_view icon) {
  const View row = facts.Row(12).Across(Align::kStart);
  // As high as one line of text, so the icon stays level with the first line when the label wraps.
  // The label is returned, and its parent is the row that ShowLink hides.
  row.Icon(icon, 20, kMuted).Height(kBody.line_height);
  return row.Label("").Lines(3).Grow();
}

void BuildDetail(EventDetailScreen& screen) {
  const View page = AsPage(screen);
  BackCaret(NavBar(page, "Events"), "BackButtonClicked")
      .OnClick(&screen, &EventDetailScreen::BackButtonClicked);
  const View content = ScrollColumn(page);
  content.Parent().Bind(screen.ScrollView);
  // The picture must stay two levels below PictureArea, since Fill shows or hides the image's
  // grandparent.
  const View frame = content.Box("PictureArea").Aspect(kPictureAspect).Box("Frame").Fill();
  frame.Picture().Fill().Bind(screen.EventImage);

  const View texts = content.Column(kMargin, {kMargin, 20, kMargin, 8});
  texts.Label("", kTitle).Bind(screen.TitleLabel_t);
  const View facts = texts.Column(12);
  AddFact(facts, "confirmation_number").Bind(screen.CostLabel_t);
  AddFact(facts, "place").Bind(screen.LocationLabel_t);
  AddFact(facts, "language").Bind(screen.WebUrlLabel_t);
  // The handles are bound by the AddFact calls above, so this loop has to follow them.
  for (const auto& link : {screen.LocationLabel_t, screen.WebUrlLabel_t}) {
    link->on_link.Add(&screen, &EventDetailScreen::LinkClicked);
  }
  Divider(texts);
  TextStyle description = kBody;
  description.blank_line_height = kParagraphGap;
  texts.Label("", description).Bind(screen.DescriptionLabel_t);

  const View more = content.Column().Named("MoreEvents").Hidden();
  more.Label("MORE EVENTS", kCaption).Bind(screen.MoreEventsLabel_t);
  // Fill hides this template's parent, so it must stay a direct child of the section.
  more.Template("EventRow", BuildEventRow).Bind(screen.EventItemTemplate);
}

}  // namespace

void BuildEventsPanel(UIScreenManager& panel) {
  BuildList(panel.AddScreen<TodaysEventsScreen>(0, "TodaysEventsScreen"));
  BuildDetail(panel.AddScreen<EventDetailScreen>(1, "EventDetailScreen"));
}

}  // namespace guide
