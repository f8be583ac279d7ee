/*
 * Turns a feed's raw times, costs and HTML descriptions into the texts that the events screens
 * show, with no state kept between calls.
 */
#include "screens/events/event_texts.h"

#include "core/guide.h"
#include "core/text_cleaner.h"
#include "engine/text/dates.h"
#include "engine/text/pattern.h"

namespace guide {
namespace {

constexpr char kVenueTimeZone[] = "America/New_York";
constexpr double kCent = 0.01;

// Bold and italics go in square brackets while the other tags are removed.
constexpr Replacement kBeforeStripping[] = {
    {"<span>", ""},   {"</span>", ""}, {"<b>", "[b]"},  {"<i>", "[i]"},   {"</b>", "[/b]"},
    {"</i>", "[/i]"}, {"<br>", "\n"},  {"<br/>", "\n"}, {"<br />", "\n"}, {"</p>", "\n"},
};
constexpr Replacement kAfterStripping[] = {
    {"[b]", "<b>"},   {"[i]", "<i>"},  {"[/b]", "</b>"}, {"[/i]", "</i>"},
    {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"},
};

}  // namespace

std::string ParseAndFormatTime(std::string_view start_time) {
  const std::optional<Instant> time = ParseDateTime(start_time);
  if (!time) return "";
  // A failed conversion to the venue's zone falls back to FormatShortTime.
  const auto at_venue = FormatTimeInZone(*time, "h:mm a", kVenueTimeZone);
  return at_venue ? *at_venue : FormatShortTime(*time);
}

std::string ParseCost(double Cost) {
  // Written as a negation so that NaN is "Free" too, like zero, negative costs and 0.004.
  if (!(Cost >= kCent)) return "Free";
  return fmt::format("${:.2f}", std::nearbyint(Cost * 100) / 100);
}

std::string ParseDescription(std::string_view In) {
  static const Pattern kClosingTag("</(.+?)>"), kTag("<(.+?)>");
  std::string text = ReplaceInTurn(BreakListItems(In), kBeforeStripping);
  // For example, "<b>Hi</b><em>x</em>" arrives as "[b]Hi[/b]<em>x</em>", loses the em tags here
  // and leaves as "<b>Hi</b>x". Entities come later, so a decoded angle bracket is not taken for a
  // tag.
  text = kTag.ReplaceAll(kClosingTag.ReplaceAll(text, ""), "");
  text = ReplaceInTurn(text, kAfterStripping);
  return DecodeTextEntities(ReplaceInTurn(text, kKnownEntities));
}

}  // namespace guide
