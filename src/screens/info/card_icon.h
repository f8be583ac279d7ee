#pragma once

#include <string_view>

namespace guide {

// The icon of an information card's row: one for what the card is about, as its title tells, or
// else one for its kind ("site", "app" or "none").
std::string_view CardIcon(std::string_view title, std::string_view tag);

}  // namespace guide
