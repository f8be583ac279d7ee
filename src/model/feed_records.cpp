/*
 * Turns the JSON of the two feeds into records, with one Read overload to a record type. ParseJson
 * starts from the feed type, whose overload passes the same value on to its items, and each entry
 * fills its shared base before its own fields.
 */
#include "model/feed_records.h"

#include "model/json_reader.h"

namespace guide {

static void Read(const JsonValue& json, FeedEntry& entry) {
  json.Field("category", entry.category);
  json.Field("weburl", entry.weburl);
  json.Field("title", entry.title);
  json.Field("image_url", entry.image_url);
  json.Field("description", entry.description);
  json.Field("event_location", entry.event_location);
}

static void Read(const JsonValue& json, QvxEvent& event) {
  // The cast picks the FeedEntry overload above. Without it the call would choose this same
  // function and never return.
  Read(json, static_cast<FeedEntry&>(event));
  json.Field("event_location_readable", event.event_location_readable);
  json.Field("event_start_time", event.event_start_time);
  json.Field("duration", event.duration);
  json.Field("cost", event.cost);
}

static void Read(const JsonValue& json, QvxExhibition& exhibition) {
  Read(json, static_cast<FeedEntry&>(exhibition));
  json.Field("start_date", exhibition.start_date);
  json.Field("end_date", exhibition.end_date);
  json.Field("ticket_required", exhibition.ticket_required);
  json.Field("ongoing", exhibition.ongoing);
}

// The array is the document itself, with no object around it, so the items are read from the same
// value and not from a field.
static void Read(const JsonValue& json, QvxEventFeed& feed) { Read(json, feed.items); }
static void Read(const JsonValue& json, QvxExhibitionFeed& feed) { Read(json, feed.items); }

std::optional<QvxEventFeed> ParseEventFeed(std::string_view json, std::string_view source) {
  return ParseJson<QvxEventFeed>(json, "events feed", source);
}

std::optional<QvxExhibitionFeed> ParseExhibitionFeed(std::string_view json,
                                                     std::string_view source) {
  return ParseJson<QvxExhibitionFeed>(json, "exhibitions feed", source);
}

}  // namespace guide
