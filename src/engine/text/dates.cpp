/*
 * Formats and parses dates with ICU, whose times are milliseconds since 1970 where Instant counts
 * seconds. Calendar days are formatted as midnight UTC, moments in the device's zone or a named
 * one. ParseDateTime brings its text into a uniform shape and then tries several date patterns
 * through ParseAs.
 */
#include "engine/text/dates.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include "engine/scene/scene.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

using namespace std::chrono;

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

UDate ToIcu(Instant time) { return time.time_since_epoch().count() * 1000.0; }

std::unique_ptr<icu::TimeZone> LocalZone() {
  return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
}

std::string Format(Instant time, const icu::UnicodeString& pattern, const icu::TimeZone& zone) {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(pattern, status);
  if (U_FAILURE(status)) return "";
  format.setTimeZone(zone);
  icu::UnicodeString formatted;
  std::string text;
  return format.format(ToIcu(time), formatted).toUTF8String(text);
}

// The language's pattern that shows the given fields.
icu::UnicodeString PatternFor(std::string_view fields) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(status));
  // Without a generator the bare field letters serve as the pattern.
  return generator ? generator->getBestPattern(ToIcu(fields), status) : ToIcu(fields);
}

std::optional<Instant> ParseAs(const icu::UnicodeString& text, const std::string& pattern) {
  UErrorCode status = U_ZERO_ERROR;
  // The US locale makes month names English whatever the device's language.
  icu::SimpleDateFormat format(ToIcu(pattern), icu::Locale::getUS(), status);
  if (U_FAILURE(status)) return std::nullopt;
  // A lenient calendar would roll 30 February over into March instead of refusing it.
  format.setCalendarLenient(false);
  icu::ParsePosition position;
  const UDate time = format.parse(text, position);
  // A parse can succeed on the first part of the text alone, so the whole text must be used up for
  // the pattern to count as a match.
  if (position.getIndex() == 0 || position.getIndex() != text.length()) return std::nullopt;
  return Instant(seconds(static_cast<int64_t>(time / 1000)));
}

}  // namespace

Date Today() {
  const Instant now = floor<seconds>(Time::Wall());
  int32_t standard = 0, daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  LocalZone()->getOffset(ToIcu(now), false, standard, daylight, status);
  // Shifts the moment by the zone's offset before cutting it to a day: 23:30 UTC in a zone two
  // hours ahead falls on the next day.
  return floor<days>(now + milliseconds(standard + daylight));
}

std::string FormatDate(Date day, std::string_view pattern) {
  // The zone must match the UTC midnight: one west of it would show the day before.
  return Format(sys_days(day), ToIcu(pattern), *icu::TimeZone::getGMT());
}

std::string FormatYearAndMonth(Date day) {
  return Format(sys_days(day), PatternFor("yMMMM"), *icu::TimeZone::getGMT());
}

std::string IsoDate(Date day) {
  return fmt::format("{:04}-{:02}-{:02}", int{day.year()}, unsigned{day.month()},
                     unsigned{day.day()});
}

std::string IsoTimestamp(system_clock::time_point time) {
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  // floor rounds down before 1970 too, so the time of day is never negative.
  const sys_days day = floor<days>(time);
  const hh_mm_ss clock(floor<Ticks>(time - day));
  return fmt::format("{}T{:02}:{:02}:{:02}.{:07}Z", IsoDate(day), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::optional<Instant> ParseDateTime(std::string_view text) {
  // Splits off the time of day, so that each form of date need not be tried with each form of time.
  static const Pattern kParts(
      R"((?i)^(?:[a-z]+, *)?(.+?)(?:(?:T|,? +)(\d\d?:\d\d)(:\d\d)?(?:[.,]\d+)? *([ap]m)? *)"
      R"((?:(Z|UTC|GMT)|(?:UTC|GMT)?([+-]\d\d):?(\d\d)?)?)?$)");
  const auto matches = kParts.FindAll(Trimmed(text));
  if (matches.empty()) return std::nullopt;
  enum { kDay = 1, kMinutes, kSeconds, kHalfOfDay, kUniversal, kOffsetHours, kOffsetMinutes };
  const auto part = [&](int index, std::string_view absent = "") {
    return std::string(matches[0][index].empty() ? absent : matches[0][index]);
  };

  // Defaults fill the gaps so that one time pattern fits: "Tue, 5 Mar 2024 14:30 GMT" becomes "5
  // Mar 2024 14:30:00 +00:00" and meets "d MMM y H:mm:ss xxx". The weekday and fractions of a
  // second are dropped.
  std::string plain = part(kDay) + " " + part(kMinutes, "0:00") + part(kSeconds, ":00");
  std::string time_pattern = " H:mm:ss";
  if (!part(kHalfOfDay).empty()) {
    plain += " " + part(kHalfOfDay);
    time_pattern = " h:mm:ss a";
  }
  // Text without a zone gets none here, and ICU then reads it in the default zone.
  if (!part(kUniversal).empty() || !part(kOffsetHours).empty()) {
    plain += " " + part(kOffsetHours, "+00") + ":" + part(kOffsetMinutes, "00");
    time_pattern += " xxx";
  }
  // With slashes the month-first form is tried before the year-first one: 3/4/2025 is 4 March,
  // while 2025/3/4 has no valid month there and goes on to y/M/d.
  for (const char* day_pattern : {"y-M-d", "M/d/y", "y/M/d", "MMM d, y", "MMM d y", "d MMM y"}) {
    if (const auto time = ParseAs(ToIcu(plain), day_pattern + time_pattern)) return time;
  }
  return std::nullopt;
}

std::optional<std::string> FormatTimeInZone(Instant time, std::string_view pattern,
                                            std::string_view zone) {
  const std::unique_ptr<icu::TimeZone> found(icu::TimeZone::createTimeZone(ToIcu(zone)));
  // For a name it does not know, createTimeZone returns the unknown zone, not null.
  if (*found == icu::TimeZone::getUnknown()) return std::nullopt;
  return Format(time, ToIcu(pattern), *found);
}

std::string FormatShortTime(Instant time) {
  // The j asks for the hour as the locale prefers it, on 12 or 24 hours. ICU may put a narrow
  // no-break space before AM or PM, which becomes a plain one.
  return ReplaceAll(Format(time, PatternFor("jm"), *LocalZone()), "\u202F", " ");
}

}  // namespace engine
