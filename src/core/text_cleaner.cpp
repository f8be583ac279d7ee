#include "core/text_cleaner.h"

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

std::string DropNumericEntities(std::string_view text) {
  static const engine::Pattern kEntity("&#(.+?);");
  return kEntity.ReplaceAll(text, "");
}

std::string ClenseText(std::string_view text) {
  return DropNumericEntities(ReplaceInTurn(ReplaceInTurn(text, kGuideMarkup), kKnownEntities));
}

}  // namespace guide
