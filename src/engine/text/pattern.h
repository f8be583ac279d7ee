#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace engine {

// A regular expression over UTF-8 in RE2's syntax, which has no look-around or back-references
// and matches in linear time. "(?i)" ignores case. A malformed expression throws.
class Pattern {
 public:
  // The whole match, then each group; a group that took no part is empty.
  using Groups = std::vector<std::string_view>;

  explicit Pattern(std::string_view expression);

  bool MatchesWhole(std::string_view text) const;
  bool FoundIn(std::string_view text) const;
  // The groups point into `text`.
  std::vector<Groups> FindAll(std::string_view text) const;
  // In the replacement, \0 stands for the match and \1 to \9 for its groups.
  std::string ReplaceAll(std::string_view text, std::string_view replacement) const;
  std::string ReplaceEach(std::string_view text,
                          const std::function<std::string(const Groups&)>& replacement) const;

 private:
  std::shared_ptr<const re2::RE2> compiled_;
};

}  // namespace engine
