/*
 * Builds the guide's JSON document from four data files and, on the way, orders from Media the
 * pictures and tracks that the document names. Write calls Grounds, which nests venue, building,
 * galleries and works, and then adds floors, amenities and cards. Galleries are matched to the
 * house plan by room name, which gives their works a floor and a position; garden works carry
 * their own positions. Special exhibits gather in a member meanwhile, so their list is ready only
 * once Grounds has returned.
 */
#include "content/guide_writer.h"

#include <fmt/format.h>

#include "common/geo.h"
#include "common/house_plan.h"

namespace sample {
namespace {

// Stands in for a floor index where there is none. Real floors are indices into house_.floors, so
// they are never negative.
constexpr int kOutdoors = -1;
constexpr int kIntroductionMinor = -5000;
constexpr int kIntroductionZone = 3;
constexpr float kIndoorReach = 4.5f;  // metres
constexpr float kOutdoorReach = 12;

// A text may be a single string or a list of paragraphs; both come out as a list.
std::vector<std::string> Paragraphs(const Json& text) {
  return text.is_array() ? text.get<std::vector<std::string>>()
                         : std::vector{text.get<std::string>()};
}

// As a content management system writes it.
std::string Markup(const Json& text) {
  std::string html = fmt::format("<p>{}</p>", fmt::join(Paragraphs(text), "</p><p>"));
  // The ampersand has to go first: after the others, it would also escape the ampersands that
  // their entities bring in.
  for (const auto& [plain, entity] : {std::pair<std::string, std::string>{"&", "&amp;"},
                                      {"’", "&#8217;"},
                                      {"“", "&#8220;"},
                                      {"”", "&#8221;"},
                                      {"é", "&#233;"}}) {
    // Moves on past the whole entity. "&amp;" contains the "&" being searched for, so looking
    // again from the same place would never end.
    for (size_t at = 0; (at = html.find(plain, at)) != std::string::npos; at += entity.size()) {
      html.replace(at, plain.size(), entity);
    }
  }
  return html;
}

// The list of one entry, in English, that every record keeps its words in.
Json Texts(const Json& source) {
  Json entry{{"language", "en"}, {"title", source.at("title")}};
  if (source.contains("text")) entry["text"] = Markup(source.at("text"));
  return Json::array({entry});
}

// Seven decimals of a degree keep a position to about a centimetre: 1e-7 * 111195 m is 0.011 m.
Json Point(Vec2 plan) {
  const LatLon place = ToLatLon(plan);
  return {{"lat", std::round(place.lat * 1e7) / 1e7}, {"long", std::round(place.lon * 1e7) / 1e7}};
}

Json Polygon(const Rect& area) {
  Json points;
  for (const Vec2 corner : area.Outline()) points.push_back(Point(corner));
  return points;
}

// A work's surroundings: by turns a circle and a square, since guides use both.
Json TriggerArea(Vec2 at, float metres, bool square) {
  // The radius is in metres but the corners are worked out in scene units: 4.5 m becomes 18 units
  // to each side of the centre, a square 36 units wide.
  Json area{{"area_type", square ? 1 : 0}, {"center", Point(at)}, {"radius", metres}};
  if (square) area["shape"] = Polygon(Rect::Around(at, Vec2(metres * kUnitsPerMetre)));
  return area;
}

// Holds the parsed files for one run. It keeps only a reference to the Media, which must outlive
// it.
class GuideWriter {
 public:
  GuideWriter(const std::filesystem::path& data, Media& media)
      : settings_(ReadJson(data / "venue.json")),
        collection_(ReadJson(data / "collection.json")),
        visiting_(ReadJson(data / "visiting.json")),
        house_(ReadJson(data / "house.json")),
        media_(media) {}

  // Meant for one call per writer: a second would add the special exhibits to the list again and
  // order the same media twice.
  Json Write() {
    const Json language{{"title", "English"}, {"welcome", "Welcome"}, {"language_code", "en"}};
    // A braced list is evaluated from left to right, so Grounds has filled special_exhibits_ by
    // the time the last entry copies it. Moving that entry above "zone" would give an empty list.
    Json guide{{"UUID", "7c1f5e52-3b0a-4d6e-9a41-5d2c8e6b9f10"},
               {"theme_color", settings_.value("THEME_COLOR", "").substr(1)},
               {"supported_languages", Json::array({language})},
               {"lat_objects", Texts({{"title", settings_.at("GUIDE_NAME")}})},
               {"kiosk_categories", Json::array()},
               {"tours", Json::array()},
               {"zone", Grounds()},
               {"special_exhibits", special_exhibits_}};
    for (size_t floor = 0; floor < house_.floors.size(); ++floor)
      guide["floors"].push_back(Floor(floor));
    for (const Json& amenity : visiting_.at("amenities")) {
      Json record{{"poi_type", amenity.at("type")},
                  {"point", Point(ParsePoint(amenity.at("at")))},
                  {"lat_objects", Texts(amenity)}};
      PutOnFloor(record, amenity.value("floor", kOutdoors));
      guide["administrative_pois"].push_back(record);
    }
    // An ordered_json object keeps its entries in a vector, so this reference is good only while
    // no key is added to the guide. The entry starts as null, whose size is 0, so the first card
    // gets id 1.
    Json& cards = guide["information_cards"];
    for (const Json& card : visiting_.at("cards")) {
      cards.push_back({{"id", cards.size() + 1},
                       {"card_type", "information"},
                       {"images", Json::array()},
                       {"lat_objects", Texts(card)}});
    }
    return guide;
  }

 private:
  Json Floor(int number) const {
    const Json texts = Texts({{"title", house_.floors.at(number).title}});
    return {{"position", number},
            {"afc", number},
            {"identifier", std::to_string(number)},
            {"language_descriptors", texts},
            {"lat_objects", texts}};
  }

  void PutOnFloor(Json& record, int floor) const {
    if (floor != kOutdoors) record["floor"] = Floor(floor);
  }

  // The first match from the lowest floor up wins, so room names should be unique in the house.
  // The room is a reference into house_, and the number is an index into its floors.
  std::pair<const Room&, int> FindRoom(const std::string& name) const {
    for (size_t floor = 0; floor < house_.floors.size(); ++floor) {
      for (const Room& room : house_.floors[floor].rooms) {
        if (room.name == name) return {room, floor};
      }
    }
    throw std::runtime_error("the house has no room called " + name);
  }

  Json Images(const Json& work) {
    const int id = work.at("id");
    Json images = Json::array();
    // The whole picture comes first and the detail second. A work without a picture stops at once
    // and gets no detail either, since both are painted from the recipe under "picture". Work 12
    // gets image ids 120 and 121.
    for (const bool detail : {false, true}) {
      if (!work.contains(detail ? "detail" : "picture")) break;
      Json texts = Texts({{"title", work.value("title", "") + (detail ? " (detail)" : "")}});
      texts[0]["reference"] = "© Quenby House Trust";
      images.push_back({{"id", id * 10 + detail},
                        {"image", media_.OrderPicture(id, work.at("picture"), detail)},
                        {"image_pos_x", 0.5},
                        {"image_pos_y", 0.5},
                        {"isFeatured", !detail},
                        {"lat_objects", texts},
                        {"language_descriptors", texts}});
    }
    return images;
  }

  // A silent source gets its texts but no track. Any other must have a "text", and the words are
  // taken from the source and not from the markup, so no tags or entities are read aloud.
  Json SpokenTexts(const Json& source, int work_id, int number) {
    Json texts = Texts(source);
    if (source.value("silent", false)) return texts;
    texts[0]["audio"] = media_.OrderTrack(
        work_id, number, fmt::format("{}", fmt::join(Paragraphs(source.at("text")), " ")));
    return texts;
  }

  // The work's own words are track 1. An odd minor gives a round trigger area and an even one a
  // square, so neighbours in a gallery alternate.
  Json Work(const Json& work, Vec2 at, int floor, int minor) {
    const int id = work.at("id");
    Json poi{{"id", id},
             {"minor", minor},
             {"point", Point(at)},
             {"lat_objects", SpokenTexts(work, id, 1)},
             {"language_descriptors", Texts(work)},
             {"images", Images(work)},
             {"cards", Json::array()},
             {"group_classification", work.at("class").at(0)},
             {"subgroup_classification", work.at("class").at(1)},
             {"trigger_distance", kIndoorReach},
             {"utilize_trigger_area", true},
             {"trigger_area",
              TriggerArea(at, floor == kOutdoors ? kOutdoorReach : kIndoorReach, minor % 2 == 0)}};
    PutOnFloor(poi, floor);
    for (const char* key : {"artist", "origin", "date", "media", "size"}) {
      if (work.contains(key)) poi[key] = work.at(key);
    }
    // The nationality is looked up by the artist's name, so an artist missing from the
    // collection's list throws.
    if (work.contains("artist")) {
      poi["artist_nationality"] = collection_.at("artists").at(work.value("artist", ""));
    }
    if (work.contains("size")) {
      poi["credit_line"] = work.value("credit", "The Quenby Collection");
      // The last digit of the id is split off: 123 becomes QH.12.3.
      poi["accession_number"] = fmt::format("QH.{}.{}", id / 10, id % 10);
    }
    for (const Json& track : work.value("tracks", Json::array())) {
      // Counts on from track 1, which is the work's own: the first extra track is number 2, and
      // for work 12 its card has id 122. The number also goes into the audio file's name, so it
      // must differ within a work.
      const int number = poi["cards"].size() + 2;
      poi["cards"].push_back({{"id", id * 10 + number},
                              {"card_type", "audio"},
                              {"images", Json::array()},
                              {"lat_objects", SpokenTexts(track, id, number)}});
    }
    return poi;
  }

  // The id doubles as the major number. The zone's point is its label where the source gives one,
  // and otherwise the middle of its bounds.
  Json Zone(const Json& source, const char* type, const Rect& bounds, int floor) const {
    Json zone{{"id", source.at("id")},
              {"major", source.at("id")},
              {"zone_type", type},
              {"lat_objects", Texts(source)},
              {"language_descriptors", Texts(source)},
              {"point",
               Point(source.contains("label") ? ParsePoint(source.at("label")) : bounds.centre())},
              {"points", Polygon(bounds)},
              {"images", Json::array()},
              {"pois", Json::array()},
              {"zones", Json::array()}};
    PutOnFloor(zone, floor);
    return zone;
  }

  // The gallery's title must be the name of a room in the house. Works take the room's stops in
  // order, with minors from 1, so a fifth work makes Room::Stop throw.
  Json Gallery(const Json& source) {
    const auto [room, floor] = FindRoom(source.at("title"));
    Json zone = Zone(source, "gallery", room.bounds, floor);
    int stop = 0;
    for (const Json& work : source.at("works")) {
      zone["pois"].push_back(Work(work, room.Stop(stop), floor, stop + 1));
      ++stop;
    }
    return zone;
  }

  // Several rooms shown as one zone with galleries inside it. Its bounds span the first and last
  // rooms listed, and its floor is the first one's, so the list should run from one end of the
  // exhibit to the other on a single floor.
  Json SpecialExhibit(const Json& source) {
    const auto [first, floor] = FindRoom(source.at("rooms").front().at("title"));
    const Rect last = FindRoom(source.at("rooms").back().at("title")).first.bounds;
    Json zone =
        Zone(source, "gallery",
             {glm::min(first.bounds.min, last.min), glm::max(first.bounds.max, last.max)}, floor);
    for (const Json& room : source.at("rooms")) zone["zones"].push_back(Gallery(room));
    // The cover is the first picture of the first room's first work, so the galleries must be in
    // place by now and that work needs a picture.
    zone["images"].push_back(zone["zones"][0]["pois"][0]["images"][0]);
    // Taken before the record is added, so ids run from 1 and the zone and its record share the
    // same one.
    zone["special_exhibit_id"] = special_exhibits_.size() + 1;
    special_exhibits_.push_back({{"id", zone["special_exhibit_id"]},
                                 {"lat_objects", Texts(source)},
                                 {"additional_pois", Json::array()}});
    return zone;
  }

  Json Garden(const Json& source) {
    Json zone = Zone(source, "outdoor", ParseRect(source.at("bounds")), kOutdoors);
    for (const Json& work : source.at("works")) {
      // Minors count from 1 in each garden, because the size is read before the work is added.
      zone["pois"].push_back(
          Work(work, ParsePoint(work.at("at")), kOutdoors, zone["pois"].size() + 1));
    }
    return zone;
  }

  Json Grounds() {
    // push_back copies a zone, so the building must hold its galleries before it is added to the
    // grounds.
    Json building = Zone(visiting_.at("house"), "building", house_.footprint, kOutdoors);
    for (const Json& gallery : collection_.at("galleries")) {
      building["zones"].push_back(gallery.value("special", false) ? SpecialExhibit(gallery)
                                                                  : Gallery(gallery));
    }
    const Json& source = visiting_.at("grounds");
    Json grounds = Zone(source, "venue", ParseRect(source.at("bounds")), kOutdoors);
    grounds["zones"].push_back(building);
    for (const Json& garden : collection_.at("gardens")) grounds["zones"].push_back(Garden(garden));
    // After the building that it lies in, so that the search for the visitor's zone never ends
    // here.
    Json welcome = Zone({{"id", kIntroductionZone}, {"title", "Introduction"}}, "introduction",
                        Rect::Around(house_.introduction, Vec2(kUnitsPerMetre)), 0);
    welcome["pois"].push_back(
        Work(collection_.at("introduction"), house_.introduction, 0, kIntroductionMinor));
    grounds["zones"].push_back(welcome);
    return grounds;
  }

  const Json settings_;
  const Json collection_;
  const Json visiting_;
  const HousePlan house_;
  Media& media_;
  // SpecialExhibit adds to this while Grounds runs, and Write copies it into the guide.
  Json special_exhibits_ = Json::array();
};

}  // namespace

Json WriteGuide(const std::filesystem::path& data, Media& media) {
  return GuideWriter(data, media).Write();
}

}  // namespace sample
