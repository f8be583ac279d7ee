#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Patterns are ICU's: "EEEE" the weekday's name, "MMMM" the month's, "dd", "yyyy", "h:mm a".
// Names are in the device's language, and "local" is the device's time zone.
namespace engine {

// A day of the calendar; std::chrono::sys_days and weekday do its arithmetic.
using Date = std::chrono::year_month_day;
using Instant = std::chrono::sys_seconds;

// The local day by the scene's wall clock.
Date Today();

std::string FormatDate(Date day, std::string_view pattern);
// The language's own form, such as "December 2026".
std::string FormatYearAndMonth(Date day);
// "2026-12-26" in every language.
std::string IsoDate(Date day);
// "2026-12-26T15:00:00.0000000Z".
std::string IsoTimestamp(std::chrono::system_clock::time_point time);

// ISO 8601, and the usual English forms such as "12/26/2026 2:30 PM". Without a zone it is local.
std::optional<Instant> ParseDateTime(std::string_view text);
// None when there is no zone of that name.
std::optional<std::string> FormatTimeInZone(Instant time, std::string_view pattern,
                                            std::string_view zone);
// The local time in the language's short form.
std::string FormatShortTime(Instant time);

}  // namespace engine
