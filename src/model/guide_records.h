#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/guide.h"

// The records of a venue's guide document. A missing text is empty, a missing array has no
// elements, and no array holds a null. The few texts whose absence means something of its own are
// optional: an empty audio path is still a track, and an empty catalogue value still a row.
namespace guide {

struct MobileInterface;
struct QvxAdminPoi;
struct QvxCard;
struct QvxPointOfInterest;
struct QvxZone;

using GuidePtr = std::shared_ptr<MobileInterface>;
using AmenityPtr = std::shared_ptr<QvxAdminPoi>;
using CardPtr = std::shared_ptr<QvxCard>;
using PoiPtr = std::shared_ptr<QvxPointOfInterest>;
using ZonePtr = std::shared_ptr<QvxZone>;

// The beacon minor that marks the venue's introduction.
inline constexpr int kIntroductionMinor = -5000;

// A place, in degrees.
struct QvxLatLng {
  float longitude = 0;
  float latitude = 0;
};

// A record's texts in one language.
struct QvxLatObjects {
  std::string language;
  std::string title;
  std::string text;                  // may hold HTML tags and entities
  std::optional<std::string> audio;  // relative to the content folder
  std::optional<std::string> reference;
};

// A title and a text that are looked up by language code.
struct QvxLanguageDescriptor {
  std::string language_code;
  std::optional<std::string> title;
  std::optional<std::string> text;
};

// A record with texts. Screens show the first; without one, these three read as empty.
struct WithTexts {
  std::vector<QvxLatObjects> lat_objects;

  const QvxLatObjects& FirstTexts() const;
  const std::string& FirstTitle() const { return FirstTexts().title; }
  const std::string& FirstText() const { return FirstTexts().text; }
};

// A record with texts by language code. The look-ups give "-" for a language that it lacks.
struct WithDescriptors {
  std::vector<QvxLanguageDescriptor> language_descriptors;

  std::optional<std::string> title(std::string_view language_code) const;
  std::optional<std::string> text(std::string_view language_code) const;
};

// A storey. It carries two floor numbers, and venues need not keep them equal.
struct QvxFloor : WithTexts, WithDescriptors {
  int position = 0;
  int afc = 0;
  std::string identifier;

  // The title of its first descriptor, or else of its first texts.
  std::string Name() const;
};

// A picture and its focus point.
struct QvxImage : WithTexts, WithDescriptors {
  std::string image;  // relative to the content folder
  int id = 0;
  float center_x = 0;
  float center_y = 0;
  bool isFeatured = false;
};

// A record with pictures.
struct WithImages {
  std::vector<QvxImage> images;

  // Empty when there is no picture.
  const std::string& FirstImagePath() const;
};

// A record with a place on the map. Without a floor it is outdoors or on every floor.
struct WithPlace {
  std::optional<QvxFloor> floor;
  std::optional<QvxLatLng> point;
  std::vector<QvxLatLng> points;  // the outline

  // The floor's `afc` and its `position`; kNoFloor without a floor.
  int FloorNumber() const { return floor ? floor->afc : kNoFloor; }
  int FloorPosition() const { return floor ? floor->position : kNoFloor; }
};

// An information card, or an audio track of a POI.
struct QvxCard : WithTexts, WithImages {
  int id = 0;
  std::string card_type;
};

// The area in which an item counts as nearby. An area of any other type holds nobody.
struct QvxTriggerArea {
  static constexpr int kCircle = 0;
  static constexpr int kPolygon = 1;

  std::vector<QvxLatLng> shape;
  float radius = 0;  // metres
  int area_type = kCircle;
  std::optional<QvxLatLng> center;
};

// What all listable items share.
struct QvxKioskItem : WithTexts, WithDescriptors, WithImages, WithPlace {
  int featuredImageId = 0;
  std::string start_date;
  std::string end_date;
  std::string color;
  std::string icon;
  std::optional<QvxLatLng> zone_label_position;
  int id = 0;
  bool rentable = false;
  std::vector<QvxLanguageDescriptor> subtitles;
  bool utilize_trigger_area = false;
  std::optional<QvxTriggerArea> trigger_area;

  // "-" also for a language whose text is absent.
  std::string text(std::string_view language_code) const;
  // Empty when there is none in that language.
  std::string subtitle(std::string_view language_code) const;
};

// An artwork, object or stop.
struct QvxPointOfInterest : QvxKioskItem {
  float dis = 0;  // the visitor's distance, kept by the nearby strip
  std::string group_classification;
  std::string subgroup_classification;
  std::string artist;
  std::string origin;
  std::vector<CardPtr> cards;
  int minor = 0;
  float trigger_distance = 0;
  int measured_rssi = 0;
  std::optional<std::string> date;
  std::optional<std::string> media;
  std::optional<std::string> size;
  std::optional<std::string> artist_nationality;
  std::optional<std::string> credit_line;
  std::optional<std::string> accession_number;
  std::string poi_subtitle;
  // Set only on a POI that was folded into a special exhibit: the zone that it came from.
  std::weak_ptr<QvxZone> parent;

  bool IsIntroduction() const { return minor == kIntroductionMinor; }
};

// An amenity: a restroom, a lift, a cafe.
struct QvxAdminPoi : QvxKioskItem {
  std::string poi_type;
};

// The venue, a building, a gallery or a room.
struct QvxZone : WithTexts, WithDescriptors, WithImages, WithPlace {
  int id = 0;
  std::vector<ZonePtr> zones;
  std::weak_ptr<QvxZone> parent;
  std::string zone_type;
  std::vector<PoiPtr> pointsOfInterest;
  int major = 0;
  int special_exhibit_id = 0;
  bool dont_render = false;
  bool ignore_ble = false;

  bool HoldsOnlyTheIntroduction() const {
    return pointsOfInterest.size() == 1 && pointsOfInterest.front()->IsIntroduction();
  }
};

// A tour's reference to a POI.
struct QvxPointOfInterestID {
  int id = 0;
};

// A suggested walk.
struct QvxTour : WithTexts {
  int position = 0;
  int id = 0;
  std::string time_requirement;
  bool ticket_required = false;
  std::vector<QvxPointOfInterestID> pois;
};

// A language that the guide is offered in.
struct QvxLanguage {
  std::string title;
  std::string welcome;
  std::string language_code;
};

// An item's cell in a kiosk's grid.
struct QvxLayoutItem {
  int item_id = 0;
  int size_x = 0;
  int row = 0;
  int col = 0;
};

// A page of a kiosk.
struct QvxKioskCategory : WithDescriptors {
  std::vector<QvxKioskItem> items;
  std::vector<QvxLayoutItem> layout_structure;
};

// A temporary exhibition.
struct QvxSpecialExhibit : WithTexts {
  int id = 0;
  std::vector<int> additional_pois;
};

// Where a kiosk stands.
struct KioskLocation {
  int floor = 0;
  float lat = 0;
  float lng = 0;
};
using MKioskLocation = KioskLocation;

// The part of the guide document that a kiosk reads.
struct KioskInterface {
  std::vector<QvxLanguage> supported_languages;
  std::vector<QvxKioskCategory> categories;
  std::vector<QvxFloor> floors;
  std::string theme_color;  // HTML hexadecimal, without the "#"
  ZonePtr zone;             // never null in a parsed document
  std::vector<AmenityPtr> administrative_pois;
  std::optional<KioskLocation> kiosk_location;
};

// The whole guide.
struct MobileInterface : KioskInterface, WithTexts {
  std::vector<CardPtr> information_cards;
  std::vector<QvxTour> tours;
  std::string UUID;
  std::vector<QvxSpecialExhibit> special_exhibits;
};

}  // namespace guide
