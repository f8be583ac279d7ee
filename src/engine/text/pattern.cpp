/*
 * Wraps an RE2 expression that is compiled once in the constructor and then only read. The
 * yes-or-no tests and ReplaceAll hand their work to RE2, while ReplaceEach runs on the matches of
 * FindAll. Those matches are views, so the text must outlive them.
 */
#include "engine/text/pattern.h"

#include <re2/re2.h>

#include <stdexcept>

namespace engine {

Pattern::Pattern(std::string_view expression)
    : compiled_(std::make_shared<RE2>(re2::StringPiece(expression), RE2::Quiet)) {
  if (!compiled_->ok()) throw std::invalid_argument("bad pattern: " + compiled_->error());
}

bool Pattern::MatchesWhole(std::string_view text) const { return RE2::FullMatch(text, *compiled_); }

bool Pattern::FoundIn(std::string_view text) const { return RE2::PartialMatch(text, *compiled_); }

std::vector<Pattern::Groups> Pattern::FindAll(std::string_view text) const {
  std::vector<Groups> matches;
  std::vector<re2::StringPiece> pieces(compiled_->NumberOfCapturingGroups() + 1);
  // An empty match moves on by one byte, or the loop would never end, and `<=` allows one at the
  // very end: "a*" in "ba" gives "", "a" and "".
  for (size_t at = 0; at <= text.size();) {
    if (!compiled_->Match(text, at, text.size(), RE2::UNANCHORED, pieces.data(), pieces.size())) {
      break;
    }
    Groups& groups = matches.emplace_back();
    for (const auto& piece : pieces) groups.emplace_back(piece.data(), piece.size());
    at = groups[0].data() - text.data() + std::max<size_t>(groups[0].size(), 1);
  }
  return matches;
}

std::string Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
  std::string result(text);
  RE2::GlobalReplace(&result, *compiled_, replacement);
  return result;
}

std::string Pattern::ReplaceEach(
    std::string_view text, const std::function<std::string(const Groups&)>& replacement) const {
  std::string result;
  const char* copied = text.data();
  for (const Groups& groups : FindAll(text)) {
    // What lies between matches is copied as it is: with digits replaced by "#", "a1b" grows to
    // "a#" here and gets its "b" after the loop.
    result.append(copied, groups[0].data()).append(replacement(groups));
    copied = groups[0].data() + groups[0].size();
  }
  return result.append(copied, text.data() + text.size());
}

}  // namespace engine
