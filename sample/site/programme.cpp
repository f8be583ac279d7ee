/*
 * Turns a weekly programme into two JSON feeds for a given day. EventsOn keeps the events held on
 * that weekday and adds their start in UTC; ExhibitionsOn keeps every exhibition and works out a
 * run for the dated ones. Both begin with the fields from Listing. Keys read with at() are
 * required and throw when missing, while those read with value() have a default.
 */
#include "site/programme.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace sample {
namespace {

using namespace std::chrono;

// Starts with Sunday because c_encoding() counts Sunday as 0.
constexpr std::array kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The house keeps Eastern time. Nothing starts in the small hours, when the clocks change.
int HoursBehindUtc(Day day) {
  const sys_days date = day;
  // The end is exclusive: in 2026, summer time covers 8 March to 31 October.
  const bool summer = date >= sys_days(day.year() / March / Sunday[2]) &&
                      date < sys_days(day.year() / November / Sunday[1]);
  return summer ? 4 : 5;
}

std::string StartTime(Day day, const Json& starts) {
  // Adding hours to a time point carries into the next day. A start of [20, 30] on 2026-12-26 is
  // 25:30 in UTC terms and becomes 2026-12-27T01:30:00Z.
  const sys_seconds start = sys_days(day) + hours(starts.at(0).get<int>() + HoursBehindUtc(day)) +
                            minutes(starts.at(1).get<int>());
  const Day date = floor<days>(start);
  const hh_mm_ss time(start - sys_days(date));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:00Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count());
}

std::string Readable(Day day) {
  return fmt::format("{} {}, {}", kMonths[unsigned(day.month()) - 1], unsigned(day.day()),
                     int(day.year()));
}

// What events and exhibitions have in common.
Json Listing(const Json& item, const Json& programme, const std::string& media_url) {
  const std::string picture = item.value("picture", "");
  return {{"category", item.value("category", "Exhibitions")},
          {"title", item.at("title")},
          {"description", item.at("description")},
          {"weburl", programme.value("web_site", "") + item.value("page", "")},
          {"image_url", picture.empty() ? "" : media_url + "images/" + picture + "/picture.jpg"},
          {"event_location", programme.at("location")}};
}

}  // namespace

std::optional<Day> ParseDay(const std::string& text) {
  unsigned y = 0, m = 0, d = 0;
  // All three numbers must be read, so an empty text fails here. A day that does not exist, such
  // as 2026-02-30, gets through and is refused by ok().
  if (std::sscanf(text.c_str(), "%4u-%2u-%2u", &y, &m, &d) != 3) return std::nullopt;
  const Day date = year(y) / month(m) / day(d);
  return date.ok() ? std::optional(date) : std::nullopt;
}

Json EventsOn(Day day, const Json& programme, const std::string& media_url) {
  const Json today = kWeekdays[weekday(day).c_encoding()];
  Json feed = Json::array();
  for (const Json& event : programme.at("events")) {
    const Json& held_on = event.at("days");
    if (std::find(held_on.begin(), held_on.end(), today) == held_on.end()) continue;
    feed.push_back(Listing(event, programme, media_url));
    feed.back().update({{"event_location_readable", event.at("place")},
                        {"event_start_time", StartTime(day, event.at("starts"))},
                        {"duration", event.at("minutes")},
                        {"cost", event.at("cost")}});
  }
  return feed;
}

Json ExhibitionsOn(Day day, const Json& programme, const std::string& media_url) {
  Json feed = Json::array();
  for (const Json& exhibition : programme.at("exhibitions")) {
    // A dated exhibition runs for the stretch of so many months that holds the day.
    const int length = exhibition.value("months", 0);
    Json entry = Listing(exhibition, programme, media_url);
    // update() replaces the venue-wide event_location from Listing with the exhibition's own
    // place.
    entry.update({{"ticket_required", exhibition.at("ticket_required")},
                  {"event_location", exhibition.at("place")},
                  {"ongoing", length == 0},
                  {"start_date", ""},
                  {"end_date", ""}});
    if (length > 0) {
      // Stretches are counted from January. For 3 months and a day in August, (8 - 1) % 3 = 1
      // month back gives July, and the run ends on the last day of September.
      const year_month first =
          day.year() / day.month() - months((unsigned(day.month()) - 1) % length);
      entry["start_date"] = Readable(first / 1);
      entry["end_date"] = Readable((first + months(length - 1)) / last);
    }
    feed.push_back(entry);
  }
  return feed;
}

}  // namespace sample
