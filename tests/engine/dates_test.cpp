/*
 * Checks that dates written in several styles are read as the right instant, and that instants and
 * days are written out again as text.
 */
#include "engine/text/dates.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

// The texts carry their own offsets, so 20:30+01:00 is 19:30 UTC and reads 14:30 in New York in
// winter. In July daylight saving turns the same UTC time into 15:30.
TEST(Dates, AnEventsStartIsShownInTheVenuesZone) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-26T19:30:00Z", "14:30"},          {"2026-07-04T19:30:00.1234567Z", "15:30"},
      {"2026-12-26T20:30+01:00", "14:30"},        {"2026-12-26 09:05:00 -0500", "9:05"},
      {"Sat, 26 Dec 2026 19:30:00 GMT", "14:30"}, {"12/26/2026 7:30 pm UTC", "14:30"},
      {"December 26, 2026 12:15 AM -05", "0:15"},
  };
  for (const auto& [text, shown] : cases) {
    const auto time = ParseDateTime(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(FormatTimeInZone(*time, "H:mm", "America/New_York"), shown) << text;
  }
  EXPECT_EQ(FormatTimeInZone(Instant(), "H:mm", "Nowhere/Land"), std::nullopt);
}

TEST(Dates, ATextWithoutAZoneIsReadButNonsenseIsNot) {
  EXPECT_TRUE(ParseDateTime("2026-12-26T19:30:00"));
  EXPECT_TRUE(ParseDateTime("2026-12-26"));
  for (const char* text : {"", "soon", "2026-02-30T10:00:00Z", "2026-12-26T25:00:00Z"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

TEST(Dates, FormatsDaysAndTimestamps) {
  const Date day = 2027y / January / 2;
  EXPECT_EQ(FormatDate(day, "dd.MM.yyyy"), "02.01.2027");
  // The fraction has seven digits, so 60 microseconds are 600 units of 100 ns.
  EXPECT_EQ(IsoTimestamp(sys_days(day) + 3h + 4min + 5s + 60us), "2027-01-02T03:04:05.0000600Z");
}

}  // namespace
}  // namespace engine
