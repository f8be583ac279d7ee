#include "core/text_cleaner.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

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
  // An item's start with the ends before it; a list's start with its kind and attributes; an end.
  static const engine::Pattern kListMarkup(
      R"(((?:\s*</li\s*>|\s*</[uo]l\s*>)*\s*<li\b[^<>]*>\s*)|(<([uo]l)\b([^<>]*)>))"
      R"(|\s*</li\s*>|(\s*</[uo]l\s*>))");
  static const engine::Pattern kListEnd(R"(</[uo]l\b)");
  static const engine::Pattern kStart(R"((?i)\bstart\s*=\s*["']?(-?\d{1,6}))");
  // For each open list, the number of its next item; none for a bulleted one.
  std::vector<std::optional<int>> lists;
  const auto close = [&lists](size_t count) {
    lists.resize(lists.size() - std::min(count, lists.size()));
  };
  const std::string broken =
      kListMarkup.ReplaceEach(text, [&](const engine::Pattern::Groups& match) -> std::string {
        if (!match[1].empty()) {
          close(kListEnd.FindAll(match[1]).size());
          if (lists.empty() || !lists.back()) return "\n• ";
          return fmt::format("\n{}. ", (*lists.back())++);
        }
        if (!match[2].empty()) {
          std::optional<int> first;
          if (match[3] == "ol") {
            const auto start = kStart.FindAll(match[4]);
            first = start.empty() ? 1 : engine::ParseNumber<int>(start.front()[1]).value_or(1);
          }
          lists.push_back(first);
          return std::string(match[2]);
        }
        if (match[5].empty()) return "";
        close(1);
        return "\n";
      });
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
