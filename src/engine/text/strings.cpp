/*
 * Works by narrowing a view from the left; Trimmed returns such a view into the caller's text,
 * while Split and ReplaceAll return copies.
 */
#include "engine/text/strings.h"

namespace engine {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For nothing but blanks, npos + 1 wraps round to 0 and leaves an empty view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view found,
                       std::string_view replacement) {
  std::string result;
  // An empty `found` would match at 0 for ever, so it leaves the text unchanged.
  for (size_t at; !found.empty() && (at = text.find(found)) != text.npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + found.size());
  }
  return result.append(text);
}

}  // namespace engine
