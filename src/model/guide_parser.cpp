/*
 * Builds the tree of guide records from JSON, with one Read overload to a record type. ParseGuide
 * starts from the whole guide, and nested records are read by the overload for their own type, so
 * a member's C++ type decides how its JSON is taken. A record that extends another reads its base
 * first. Titles that pass through ReadTitle and artists' names have their entities decoded here,
 * while longer texts keep theirs. The result is not yet linked or sorted: GuideIndex does that
 * afterwards.
 */
#include "model/guide_parser.h"

#include "engine/text/entities.h"
#include "model/json_reader.h"

namespace guide {

static void Read(const JsonValue& json, QvxLatLng& place) {
  json.Field("long", place.longitude);
  json.Field("lat", place.latitude);
}

// A title is shown as it stands in many places, the map's labels among them.
template <class Title>
static void ReadTitle(const JsonValue& json, Title& title) {
  // Title is either a string or an optional string. An absent optional title is left absent, so
  // that a look-up can still tell it from an empty one. As an example of decoding, "Arts &amp;
  // Crafts" becomes "Arts & Crafts".
  json.Field("title", title);
  if constexpr (std::is_same_v<Title, std::string>) {
    title = engine::DecodeEntities(title);
  } else if (title) {
    title = engine::DecodeEntities(*title);
  }
}

static void Read(const JsonValue& json, QvxLatObjects& texts) {
  json.Unread("language", texts.language);
  ReadTitle(json, texts.title);
  // The text is stored as it came, with its tags and entities, unlike the title.
  json.Field("text", texts.text);
  json.Field("audio", texts.audio);
  json.Field("reference", texts.reference);
}

static void Read(const JsonValue& json, QvxLanguageDescriptor& descriptor) {
  json.Field("language", descriptor.language_code);
  ReadTitle(json, descriptor.title);
  json.Field("text", descriptor.text);
}

static void Read(const JsonValue& json, QvxFloor& floor) {
  json.Field("position", floor.position);
  json.Field("afc", floor.afc);
  json.Unread("identifier", floor.identifier);
  json.Field("language_descriptors", floor.language_descriptors);
  json.Field("lat_objects", floor.lat_objects);
}

static void Read(const JsonValue& json, QvxImage& image) {
  json.Field("lat_objects", image.lat_objects);
  json.Field("language_descriptors", image.language_descriptors);
  json.Field("image", image.image);
  json.Field("id", image.id);
  json.Field("image_pos_x", image.center_x);
  json.Field("image_pos_y", image.center_y);
  json.Unread("isFeatured", image.isFeatured);
}

// A record may lack a floor or a point, and both are optional for that reason: FloorNumber() then
// gives kNoFloor, and the map code makes no label without a point.
static void Read(const JsonValue& json, WithPlace& placed) {
  json.Field("floor", placed.floor);
  json.Field("point", placed.point);
  json.Field("points", placed.points);
}

static void Read(const JsonValue& json, QvxCard& card) {
  json.Field("id", card.id);
  json.Unread("card_type", card.card_type);
  json.Field("images", card.images);
  json.Field("lat_objects", card.lat_objects);
}

static void Read(const JsonValue& json, QvxTriggerArea& area) {
  json.Field("shape", area.shape);
  json.Field("radius", area.radius);
  // The type is stored without a range check. A value other than kCircle or kPolygon stays in the
  // record, as an area that holds nobody.
  json.Field("area_type", area.area_type);
  json.Field("center", area.center);
}

static void Read(const JsonValue& json, QvxKioskItem& item) {
  // The cast selects the WithPlace overload. A plain call with the item would come back to this
  // function without end.
  Read(json, static_cast<WithPlace&>(item));
  json.Field("images", item.images);
  json.Unread("featured_image_id", item.featuredImageId);
  json.Field("language_descriptors", item.language_descriptors);
  json.Unread("start_date", item.start_date);
  json.Unread("end_date", item.end_date);
  json.Unread("color", item.color);
  json.Field("icon", item.icon);
  json.Unread("zone_label_position", item.zone_label_position);
  json.Field("id", item.id);
  json.Unread("rentable", item.rentable);
  json.Unread("subtitles", item.subtitles);
  json.Unread("utilize_trigger_area", item.utilize_trigger_area);
  json.Field("trigger_area", item.trigger_area);
  json.Field("lat_objects", item.lat_objects);
}

static void Read(const JsonValue& json, QvxPointOfInterest& poi) {
  // The QvxKioskItem overload must stay above this line. Were it declared further down, the call
  // could settle for the WithPlace overload, since an item is also a WithPlace, and the item's own
  // fields would be left unread without an error.
  Read(json, static_cast<QvxKioskItem&>(poi));
  json.Field("dis", poi.dis);
  json.Field("group_classification", poi.group_classification);
  json.Field("subgroup_classification", poi.subgroup_classification);
  json.Field("artist", poi.artist);
  poi.artist = engine::DecodeEntities(poi.artist);
  json.Field("origin", poi.origin);
  json.Field("cards", poi.cards);
  // GuideIndex joins this to the zone's major to form a beacon key: major 12 and minor 3 give
  // "12-3". The value of kIntroductionMinor marks the introduction instead.
  json.Field("minor", poi.minor);
  json.Field("trigger_distance", poi.trigger_distance);
  json.Unread("measured_rssi", poi.measured_rssi);
  json.Field("date", poi.date);
  json.Field("media", poi.media);
  json.Field("size", poi.size);
  json.Field("artist_nationality", poi.artist_nationality);
  json.Field("credit_line", poi.credit_line);
  json.Field("accession_number", poi.accession_number);
  json.Unread("poi_subtitle", poi.poi_subtitle);
}

static void Read(const JsonValue& json, QvxAdminPoi& amenity) {
  Read(json, static_cast<QvxKioskItem&>(amenity));
  json.Field("poi_type", amenity.poi_type);
}

static void Read(const JsonValue& json, QvxZone& zone) {
  Read(json, static_cast<WithPlace&>(zone));
  json.Field("id", zone.id);
  // The child zones are read by this same overload, which is how the whole tree is built. Their
  // parent links are not set here but by GuideIndex.
  json.Field("zones", zone.zones);
  json.Field("zone_type", zone.zone_type);
  json.Field("images", zone.images);
  json.Field("pois", zone.pointsOfInterest);
  json.Field("major", zone.major);
  json.Field("language_descriptors", zone.language_descriptors);
  json.Field("lat_objects", zone.lat_objects);
  json.Field("special_exhibit_id", zone.special_exhibit_id);
  // Indexing may later set this flag and the next one to true, whatever the document says, when it
  // folds a room into a special exhibit.
  json.Field("dont_render", zone.dont_render);
  json.Field("ignore_ble", zone.ignore_ble);
}

static void Read(const JsonValue& json, QvxPointOfInterestID& reference) {
  json.Field("id", reference.id);
}

static void Read(const JsonValue& json, QvxTour& tour) {
  json.Field("position", tour.position);
  json.Field("id", tour.id);
  json.Field("time_requirement", tour.time_requirement);
  json.Field("ticket_required", tour.ticket_required);
  json.Field("lat_objects", tour.lat_objects);
  // The same key holds full POIs in a zone but bare references in a tour. The element type of the
  // vector makes the difference, and a tour's works have to be looked up by id.
  json.Field("pois", tour.pois);
}

static void Read(const JsonValue& json, QvxLanguage& language) {
  json.Field("title", language.title);
  json.Field("welcome", language.welcome);
  json.Field("language_code", language.language_code);
}

static void Read(const JsonValue& json, QvxLayoutItem& cell) {
  json.Field("id", cell.item_id);
  json.Field("sizeX", cell.size_x);
  json.Field("row", cell.row);
  json.Field("col", cell.col);
}

static void Read(const JsonValue& json, QvxKioskCategory& category) {
  json.Field("language_descriptors", category.language_descriptors);
  json.Field("list_items", category.items);
  json.Field("layout_structure", category.layout_structure);
}

static void Read(const JsonValue& json, QvxSpecialExhibit& exhibit) {
  json.Field("id", exhibit.id);
  json.Field("lat_objects", exhibit.lat_objects);
  json.Field("additional_pois", exhibit.additional_pois);
}

static void Read(const JsonValue& json, KioskLocation& location) {
  // A plain floor number here, whereas the "floor" of a placed record is a whole QvxFloor.
  json.Field("floor", location.floor);
  json.Field("lat", location.lat);
  json.Field("long", location.lng);
}

static void Read(const JsonValue& json, MobileInterface& guide) {
  json.Unread("supported_languages", guide.supported_languages);
  json.Unread("kiosk_categories", guide.categories);
  json.Field("information_cards", guide.information_cards);
  json.Field("floors", guide.floors);
  json.Field("theme_color", guide.theme_color);
  json.Field("zone", guide.zone);
  json.Unread("tours", guide.tours);
  json.Unread("UUID", guide.UUID);
  json.Field("lat_objects", guide.lat_objects);
  json.Field("administrative_pois", guide.administrative_pois);
  json.Unread("kiosk_location", guide.kiosk_location);
  json.Unread("special_exhibits", guide.special_exhibits);
  // This check must come after the zone has been read. Callers such as AddMapLabels dereference
  // the zone without testing it, so a guide without one is turned down as a whole.
  if (!guide.zone) throw std::runtime_error("it has no root zone");
}

GuidePtr ParseGuide(std::string_view json, std::string_view source) {
  // A failed parse gives an empty optional, which becomes a null pointer, so callers have a single
  // value to test.
  return ParseJson<GuidePtr>(json, "guide", source).value_or(nullptr);
}

}  // namespace guide
