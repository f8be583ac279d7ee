#include "screens/events/event_detail_screen.h"

#include "core/text_cleaner.h"
#include "engine/text/pattern.h"
#include "screens/common/links.h"
#include "screens/common/slides.h"
#include "screens/events/event_texts.h"
#include "screens/events/events_screen.h"

namespace guide {
namespace {

constexpr char kTicketRequired[] = "Ticket required";

// A link that leads nowhere is not coloured as one, and an empty one loses its row.
void ShowLink(Text& label, const std::string& lead, const std::string& target,
              const std::string& text) {
  label.SetText(lead + LinkMarkup(target, text));
  label.color = IsOpenableLink(target) ? kLink : kInk;
  label.node().parent()->SetActive(!text.empty());
}

// Paragraphs stand one empty line apart, which the layout makes as high as the gap between a
// card's paragraphs; more empty lines than that, and those at the end, are dropped.
std::string SpacedParagraphs(const std::string& description) {
  static const Pattern kEmptyLines("\n{3,}"), kAtTheEnd("\n+$");
  return kAtTheEnd.ReplaceAll(kEmptyLines.ReplaceAll(description, "\n\n"), "");
}

}  // namespace

void EventDetailScreen::OnAwake() {
  Instance = this;
  ParkOnTheRight(*this);
}

void EventDetailScreen::Fill(const FeedEntry& entry, TexturePtr picture, bool collapse_image,
                             std::string price, const std::string& place) {
  EventItemTemplate->parent()->SetActive(false);
  View(*EventImage).Parent().Parent().node().SetActive(picture && !collapse_image);
  EventImage->texture = std::move(picture);
  TitleLabel_t->SetText(entry.title);
  CostLabel_t->SetText(std::move(price));
  static constexpr Replacement kParagraphEnds[] = {{"</p>", "</p>\n"}};
  DescriptionLabel_t->SetText(
      SpacedParagraphs(ParseDescription(ReplaceInTurn(entry.description, kParagraphEnds))));
  ShowLink(*WebUrlLabel_t, "", entry.weburl, entry.weburl);
  ShowLink(*LocationLabel_t, "Location: ", entry.event_location, place);
}

// Paragraphs are set apart by an empty line here. The rest of the markup and the entities are
// cleaned as on a first showing, or the visitor would read them as they stand.
void EventDetailScreen::Refresh(const FeedEntry& entry) {
  static constexpr Replacement kParagraphs[] = {{"<p>", ""}, {"</p>", "\n\n"}};
  DescriptionLabel_t->SetText(
      SpacedParagraphs(ParseDescription(ReplaceInTurn(entry.description, kParagraphs))));
  ScrollView->SetVerticalPosition(1);
}

void EventDetailScreen::Populate(const QvxEvent& E, TexturePtr T, const Events&,
                                 bool CollapseImage) {
  Fill(E, std::move(T), CollapseImage, ParseCost(E.cost), E.event_location_readable);
}

void EventDetailScreen::Populate(const QvxExhibition& E, TexturePtr T, const Exhibitions&,
                                 bool CollapseImage) {
  Fill(E, std::move(T), CollapseImage, E.ticket_required ? kTicketRequired : "Free",
       E.event_location);
}

void EventDetailScreen::RePopulate(const QvxEvent& E, TexturePtr T, const Events& All,
                                   bool CollapseImage) {
  Populate(E, std::move(T), All, CollapseImage);
  Refresh(E);
}

void EventDetailScreen::RePopulate(const QvxExhibition& E, TexturePtr T, const Exhibitions& All,
                                   bool CollapseImage) {
  Populate(E, std::move(T), All, CollapseImage);
  if (!E.ticket_required) CostLabel_t->SetText("No ticket required");
  Refresh(E);
}

void EventDetailScreen::BackButtonClicked() { SlideBack(*this, *TodaysEventsScreen::Instance); }

void EventDetailScreen::LinkClicked(std::string target) { OpenLink(target); }

}  // namespace guide
