#include "core/text_cleaner.h"

#include "engine/text/entities.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"

namespace guide {
namespace {

// "&amp;" comes before the numeric entities, so that one escaped twice is still understood.
constexpr Replacement kGuideMarkup[] = {
    {"<span>", ""},  {"</span>", ""},  {"<div>", ""},    {"</div>", ""},    {"<div >", ""},
    {"</div >", ""}, {"<p >", ""},     {"</p >", ""},    {"<span >", ""},   {"</span >", ""},
    {"<title>", ""}, {"</title>", ""}, {"<title >", ""}, {"</title >", ""}, {"&amp;", "&"},
    {"<p>", ""},     {"</p>", "\n"},   {"<br/>", "\n"},
};

}  // namespace

std::string ReplaceInTurn(std::string_view text, std::span<const Replacement> steps) {
  std::string result(text);
  for (const auto& [found, by] : steps) {
    if (result.find(found) != result.npos) result = engine::ReplaceAll(result, found, by);
  }
  return result;
}

std::string BreakListItems(std::string_view text) {
  static const engine::Pattern kItem(R"(\s*<li\b[^<>]*>\s*)"), kItemEnd(R"(\s*</li\s*>)");
  static const engine::Pattern kListEnd(R"(\s*</(?:ul|ol)\s*>)");
  std::string broken = kListEnd.ReplaceAll(kItemEnd.ReplaceAll(text, ""), "\n");
  broken = kItem.ReplaceAll(broken, "\n• ");
  // A text that opens with a list starts with its first item.
  static const engine::Pattern kLeadingBreak(R"(^((?:\s*<[^<>]*>)*)\s*\n)");
  return kLeadingBreak.ReplaceAll(broken, "\\1");
}

std::string DecodeTextEntities(std::string_view text) {
  return engine::DecodeEntities(text, /*keep_angle_brackets=*/true);
}

std::string ClenseText(std::string_view text) {
  return DecodeTextEntities(
      ReplaceInTurn(ReplaceInTurn(BreakListItems(text), kGuideMarkup), kKnownEntities));
}

}  // namespace guide
