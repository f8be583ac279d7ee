#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Without the ASCII white space at either end.
std::string_view Trimmed(std::string_view text);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// One pass from left to right: what was put in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view found, std::string_view replacement);

// A finite decimal number that makes up the whole text, blanks aside, in any locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace engine
