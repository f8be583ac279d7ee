#pragma once

#include <string>
#include <string_view>

namespace guide {

// "2:30 PM" at the venue, and empty for a text that is no date and time.
std::string ParseAndFormatTime(std::string_view start_time);
// "Free" or "$12.50".
std::string ParseCost(double Cost);
// Keeps a feed's bold, italics and line breaks, and drops its other markup.
std::string ParseDescription(std::string_view In);

}  // namespace guide
