#pragma once

#include <span>
#include <string>
#include <string_view>

namespace guide {

// One step of a text cleaner.
struct Replacement {
  std::string_view found;
  std::string_view by;
};

// The numeric entities that every cleaner understands.
inline constexpr Replacement kKnownEntities[] = {
    {"&#34;", "\""}, {"&#160;", " "},  {"&#243;", "ó"},  {"&#8217;", "'"}, {"&#8211;", "-"},
    {"&#233;", "é"}, {"&#8226;", "•"}, {"&#8220;", "“"}, {"&#8221;", "”"},
};

// Applies each step in turn to every occurrence.
std::string ReplaceInTurn(std::string_view text, std::span<const Replacement> steps);

// Deletes everything from "&#" to the nearest ";" on the same line.
std::string DropNumericEntities(std::string_view text);

// Turns a guide's HTML-like text into plain text. Unknown tags and named entities stay.
std::string ClenseText(std::string_view text);

}  // namespace guide
