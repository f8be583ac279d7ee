/*
 * Checks how guide and feed JSON becomes records, and which input is refused as a whole. A guide
 * that cannot be read yields null and a feed that cannot be read yields an empty optional, with
 * the place of the offending value in the log. Two cases look alike but end differently: a wrong
 * kind of value in a field that is read refuses the guide, while in a field that nothing reads it
 * is skipped with a message.
 */
#include "model/guide_parser.h"

#include "model/feed_records.h"
#include "support/scene_test.h"

namespace guide {
namespace {

using GuideParser = support::SceneTest;

TEST_F(GuideParser, ReadsRenamedKeysAndTakesNullForMissing) {
  const GuidePtr guide = ParseGuide(
      "\xEF\xBB\xBF"
      R"({
    "theme_color": 123456, "floors": null, "kiosk_location": {"long": 2.5}, "unknown": [{}],
    "zone": {"id": "7", "floor": null, "pointsOfInterest": [{}], "zones": [null, {"pois": [{
      "id": 3, "point": {"lat": 1.5, "long": -2}, "floor": {"afc": 2, "position": 1},
      "images": [{"image": "a.jpg", "image_pos_x": 0.25}], "lat_objects": [{"title": "[{\""}],
      "language_descriptors": [{"language": "fr", "title": "Titre", "text": null}]}]}]}})");
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->theme_color, "123456");
  EXPECT_EQ(guide->kiosk_location->lng, 2.5f);
  const QvxZone& root = *guide->zone;
  EXPECT_EQ(root.id, 7);
  EXPECT_EQ(root.FloorNumber(), kNoFloor);
  EXPECT_EQ(root.FirstTitle() + root.FirstImagePath(), "");
  // The JSON key for this member is "pois", so a key spelled like the member is ignored as
  // unknown.
  EXPECT_TRUE(root.pointsOfInterest.empty());

  // The null before this zone is dropped, which makes the second array element index 0.
  const QvxPointOfInterest& poi = *root.zones.at(0)->pointsOfInterest.at(0);
  EXPECT_EQ(poi.point->longitude, -2);
  EXPECT_EQ(poi.FloorNumber(), 2);
  EXPECT_EQ(poi.images.at(0).center_x, 0.25f);
  // The title looks like the start of JSON, yet must come through as plain text.
  EXPECT_EQ(poi.FirstTitle(), "[{\"");
  EXPECT_EQ(poi.title("fr"), "Titre");
  EXPECT_EQ(poi.title("de"), "-");
  // The text is null in the French descriptor and reads as missing. A missing title or text gives
  // a dash, a missing subtitle an empty string.
  EXPECT_EQ(poi.text("fr"), "-");
  EXPECT_EQ(poi.subtitle("fr"), "");
}

TEST_F(GuideParser, RefusesWhatIsNoGuide) {
  using namespace std::string_literals;
  // The nesting is closed properly, so depth is the sole reason to refuse it; reading it by
  // unbounded recursion could exhaust the stack.
  std::string deep = R"({"zone":)";
  for (int i = 0; i < 100'000; ++i) deep += R"({"zones":[)";
  for (int i = 0; i < 100'000; ++i) deep += "]}";
  // The `s` suffix makes std::string values, so the zero byte and what follows it are part of the
  // input instead of ending it. The number 1e12 is valid JSON but too large for a 32-bit id.
  const std::string cases[] = {"",
                               "null",
                               "[]",
                               "<html>",
                               R"({"error": "not found"})",
                               R"({"zone": {"id": "seven"}})",
                               R"({"zone": {"id": 1e12}})",
                               R"({"zone": {"pois": {}}})",
                               R"({"zone": {)",
                               R"({"zone": {}})"s + '\0' + "{}",
                               R"({"zone": {}})"s + '\0',
                               deep + "}"};
  for (const std::string& json : cases) EXPECT_EQ(ParseGuide(json), nullptr) << json.substr(0, 40);
}

TEST_F(GuideParser, SaysWhereAValueCouldNotBeRead) {
  // Positions count elements as they stand in the JSON: the record after the null is zones[1]
  // here, although the parsed list drops nulls.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"zone": {"zones": [null, {"pois": [{"id": "seven"}]}]}})",
       R"(at zone.zones[1].pois[0].id: expected a number in range, found the string "seven")"},
      {R"({"zone": {"floor": []}})", "at zone.floor: expected an object, found an array"},
      {R"({"floors": [{"lat_objects": [{"title": {}}]}], "zone": {}})",
       "at floors[0].lat_objects[0].title: expected a text, found an object"},
  };
  for (const auto& [json, words] : cases) {
    EXPECT_EQ(ParseGuide(json), nullptr);
    EXPECT_EQ(log.Count(words), 1) << words;
  }
  // A single bad record refuses the entire feed. The path starts with an index because the feed
  // has no enclosing object.
  EXPECT_FALSE(ParseEventFeed(R"([{"title": "Talk"}, {"cost": "Free"}])"));
  EXPECT_EQ(
      log.Count(R"(events feed: at [1].cost: expected a number in range, found the string "Free")"),
      1);
}

// The JSON puts a wrong kind of value beside good ones at several levels, and the checks on
// titles, floor and cards show that reading carries on after each skipped field.
TEST_F(GuideParser, SkipsAFieldThatNothingReadsWhenItIsOfAnotherKind) {
  const GuidePtr guide = ParseGuide(R"({
    "supported_languages": ["en"], "tours": {"id": 1}, "UUID": {}, "kiosk_location": [],
    "zone": {"id": 4, "pois": [
      {"id": 1, "start_date": {}, "color": [1], "rentable": "maybe", "subtitles": "none",
       "lat_objects": [{"language": ["en"], "title": "One"}]},
      {"id": 2, "start_date": {}, "measured_rssi": "loud", "poi_subtitle": [],
       "images": [{"image": "a.jpg", "isFeatured": "yes"}], "floor": {"afc": 1, "identifier": {}},
       "cards": [{"card_type": {}, "lat_objects": [{"title": "Track"}]}]}]}})");
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->zone->id, 4);
  EXPECT_TRUE(guide->supported_languages.empty());
  const auto& works = guide->zone->pointsOfInterest;
  ASSERT_EQ(works.size(), 2u);
  EXPECT_EQ(works[0]->FirstTitle(), "One");
  EXPECT_EQ(works[1]->FloorNumber(), 1);
  EXPECT_EQ(works[1]->cards.at(0)->lat_objects.at(0).title, "Track");
  EXPECT_EQ(
      log.Count(
          R"(Skipped "supported_languages", which nothing reads: at [0]: expected an object, found the string "en")"),
      1);
  // Once a guide, however many records have it.
  EXPECT_EQ(log.Count(R"(Skipped "start_date")"), 1);
  // A field that is read still refuses a value of another kind.
  EXPECT_EQ(ParseGuide(R"({"zone": {"pois": [{"artist": {}}]}})"), nullptr);
}

TEST_F(GuideParser, AFeedIsABareArray) {
  const auto feed = ParseEventFeed(R"([{"title": "Talk", "cost": "12.5"}, {"cost": ""}])");
  // value() throws on an empty optional, so a refused feed fails here before the items are read.
  ASSERT_EQ(feed.value().items.size(), 2u);
  EXPECT_EQ(feed->items[0].title, "Talk");
  // A price given as text is converted, and the empty price in the second record does not refuse
  // the feed.
  EXPECT_EQ(feed->items[0].cost, 12.5);
  EXPECT_FALSE(ParseExhibitionFeed(R"({"items": []})"));
  // The explicit length of 5 keeps the zero byte and the second array in the string; without it
  // the text would end after the first "[]".
  EXPECT_FALSE(ParseEventFeed(std::string("[]\0[]", 5)));
}

}  // namespace
}  // namespace guide
