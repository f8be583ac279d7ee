#pragma once

#include <string_view>

namespace engine {

// Whether a number as dialled, with "+" and its country's code ("+442079460958") or else in the
// numbering plan of `region` (a two-letter region code: "14135550100" in "US"), is one that its
// country's plan gives out: of a length and in a range that the plan has.
bool IsPhoneNumber(std::string_view dialled, std::string_view region);

}  // namespace engine
