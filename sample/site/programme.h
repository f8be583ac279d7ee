#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "common/files.h"

namespace sample {

using Day = std::chrono::year_month_day;

// From "2026-12-26".
std::optional<Day> ParseDay(const std::string& text);

// The two feeds, made from the weekly `programme`. Pictures are addressed under `media_url`.
Json EventsOn(Day day, const Json& programme, const std::string& media_url);
Json ExhibitionsOn(Day day, const Json& programme, const std::string& media_url);

}  // namespace sample
