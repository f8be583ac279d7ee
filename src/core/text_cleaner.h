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

// Starts each list item on a line of its own, behind a bullet, or its number in a numbered list.
std::string BreakListItems(std::string_view text);

// Every entity becomes its character, but "&lt;" and "&gt;", which the markup reader shows as
// written characters.
std::string DecodeTextEntities(std::string_view text);

// Turns a guide's HTML-like text into plain text. Unknown tags stay.
std::string ClenseText(std::string_view text);

}  // namespace guide
