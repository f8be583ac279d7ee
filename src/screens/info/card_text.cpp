#include "screens/info/card_text.h"

#include "core/guide.h"
#include "core/text_cleaner.h"
#include "engine/text/pattern.h"
#include "engine/text/phone_numbers.h"
#include "engine/text/strings.h"
#include "engine/text/unicode.h"
#include "screens/common/links.h"

namespace guide {
namespace {

// Loose text of up to so many characters is taken for stray markup.
constexpr size_t kLongestScrap = 20;

constexpr Replacement kEmptyTags[] = {{"<b></b>", ""}, {"<p></p>", ""}, {"<span></span>", ""}};
constexpr Replacement kTags[] = {
    {"<span >", ""}, {"<span>", ""},  {"</span >", ""}, {"</span>", ""}, {"<div  >", ""},
    {"<div >", ""},  {"<div>", ""},   {"</div >", ""},  {"</div>", ""},  {"<p >", ""},
    {"<p>", ""},     {"<br/>", "\n"}, {"<br>", "\n"},   {"</p>", ""},    {"</p >", ""},
};
constexpr Replacement kLastSteps[] = {{"href", "name"}, {"&amp;", "&"}};

bool HoldsOnlyEmptyTags(std::string text) {
  for (size_t before = text.npos; text.size() != before;) {
    before = text.size();
    text = ReplaceInTurn(text, kEmptyTags);
  }
  return text.empty();
}

// Blanks and markup between paragraphs are no paragraph of their own.
bool HasVisibleText(std::string_view loose) {
  static const Pattern kTag("<[^<>]*>");
  return !Trimmed(kTag.ReplaceAll(loose, "")).empty();
}

std::string ColoredLink(std::string_view scheme, std::string_view text) {
  return fmt::format("<color=#5C9FC6>{}<color=\"black\">",
                     LinkMarkup(fmt::format("{}:{}", scheme, text), text));
}

// Numbers without a country's code are read in the North American plan.
constexpr char kNationalPlan[] = "US";
// What may stand between a number's groups of digits.
constexpr std::string_view kGroupBreaks = " \t\n\f\r.-";

// The written number as far as its country's plan takes it ("+44 20 7946 0958 7" is "+44 20 7946
// 0958"), keeping whole groups; empty when no plan gives out any of its starts.
std::string_view NumberByItsPlan(std::string_view written) {
  const auto is_number = [](std::string_view number) {
    const std::string dialled = DialledNumber(number);
    return IsPhoneNumber(std::string_view(dialled).substr(0, dialled.find(',')), kNationalPlan);
  };
  while (!is_number(written)) {
    const size_t cut = written.find_last_of(kGroupBreaks);
    if (cut == written.npos) return {};
    written = written.substr(0, written.find_last_not_of(kGroupBreaks, cut) + 1);
  }
  return written;
}

// The pattern finds what may be a number: a leading "+" or "00" and a country's code followed by
// groups of digits, or a North American number, which may have letters in place of its last seven
// digits; either may have an extension. It takes every group that might belong to the number, so
// it also takes digits that follow the number ("7 days"); the number's own plan then says where
// it ends.
std::string LinkPhoneNumbers(std::string_view text, bool& found) {
  static const Pattern kNumber(
      R"((?:(?:\+\s?|\b00)[1-9]\d{0,2}(?:[.\s-]?(?:\(0\)[.\s-]?)?(?:\(\d{1,5}\)|\d{1,8})){1,7})"
      R"(|1?(?:[.\s-]?[2-9]\d{2}[.\s-]?|\s?\([2-9]\d{2}\)\s?)(?:[1-9]\d{2}[.\s-]?\d{4}|[a-zA-Z]{7})))"
      R"((?:\s?(?:[xX]|[eE][xX][tT]?\.?)\s?\d{1,5}\b)?)");
  // "800-MUSEUMS" is a number, but "800 paintings" is not.
  static const Pattern kCountAndWord(R"(\s[a-zA-Z][a-z]{6}$)");
  return kNumber.ReplaceEach(text, [&found](const Pattern::Groups& match) {
    const std::string_view written = match[0];
    if (kCountAndWord.FoundIn(written)) return std::string(written);
    const std::string_view number = NumberByItsPlan(Trimmed(written));
    if (number.empty()) return std::string(written);
    found = true;
    // A blank before the number stays out of the link; what follows it may hold the next number.
    const char* end = number.data() + number.size();
    return std::string(written.data(), number.data()) + ColoredLink("tel", number) +
           LinkPhoneNumbers({end, written.data() + written.size()}, found);
  });
}

// One pass, so that nothing is wrapped twice, nor inside a tag.
std::string LinkContacts(std::string_view text) {
  static const Pattern kTagOrAddress(
      fmt::format(R"(</?[a-zA-Z][^<>]*>|({0}(?:[.+]{0})*@(?:{0}\.)+{0}))", R"([\pL\pN_-]+)"));
  std::string linked;
  bool has_number = false, has_address = false;
  const char* rest = text.data();
  for (const Pattern::Groups& match : kTagOrAddress.FindAll(text)) {
    const bool is_address = !match[1].empty();
    has_address |= is_address;
    linked += LinkPhoneNumbers({rest, match[0].data()}, has_number);
    linked += is_address ? ColoredLink("mailto", match[0]) : std::string(match[0]);
    rest = match[0].data() + match[0].size();
  }
  linked += LinkPhoneNumbers({rest, text.data() + text.size()}, has_number);
  if (has_number) Log("Phone Number");
  if (has_address) Log("Email");
  return linked;
}

}  // namespace

CardTitle ParseCardTitle(std::string_view title) {
  static const Pattern kTag(R"(\[(.*?)\])");
  const auto tags = kTag.FindAll(title);
  if (tags.empty()) return {.shown = std::string(title)};
  return {kTag.ReplaceAll(title, ""), std::string(tags.front()[1])};
}

CardBody SplitParagraphs(std::string_view text) {
  static const Pattern kOpening(R"(<\s*p.*?>)"), kSpan(R"(<\s*span.*?>)");
  static const Pattern kParagraph("<p>(.+?)</p>");
  const std::string plain = kSpan.ReplaceAll(kOpening.ReplaceAll(text, "<p>"), "<span>");
  // Text between paragraphs, such as a list, keeps its place among them.
  struct Piece {
    std::string text;
    bool loose;
  };
  std::vector<Piece> pieces;
  size_t loose_characters = 0;
  const auto add_loose = [&](std::string_view loose) {
    loose_characters += CharacterCount(loose);
    if (HasVisibleText(loose)) pieces.push_back({fmt::format("<p>{}</p>", loose), true});
  };
  std::string_view rest = plain;
  for (const Pattern::Groups& match : kParagraph.FindAll(plain)) {
    add_loose(rest.substr(0, match[0].data() - rest.data()));
    pieces.push_back({std::string(match[0]), false});
    rest.remove_prefix(match[0].data() + match[0].size() - rest.data());
  }
  add_loose(rest);
  CardBody body;
  body.has_paragraph_tags =
      std::ranges::any_of(pieces, [](const Piece& piece) { return !piece.loose; });
  for (Piece& piece : pieces) {
    if (!piece.loose || loose_characters > kLongestScrap)
      body.paragraphs.push_back(std::move(piece.text));
  }
  std::erase_if(body.paragraphs, HoldsOnlyEmptyTags);
  return body;
}

std::string ParseParagraph(std::string_view paragraph) {
  Log("In::{}", paragraph);
  const std::string text =
      ReplaceInTurn(ReplaceInTurn(BreakListItems(paragraph), kTags), kKnownEntities);
  return LinkContacts(DecodeTextEntities(ReplaceInTurn(text, kLastSteps)));
}

}  // namespace guide
