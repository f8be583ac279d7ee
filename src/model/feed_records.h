#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guide {

// What the entries of both feeds share.
struct FeedEntry {
  std::string category;
  std::string weburl;
  std::string title;
  std::string image_url;
  std::string description;
  std::string event_location;
};

// An entry of the events feed.
struct QvxEvent : FeedEntry {
  std::string event_location_readable;
  std::string event_start_time;
  int duration = 0;
  // In dollars; a price of a billion still has its cents.
  double cost = 0;
};

// An entry of the exhibitions feed.
struct QvxExhibition : FeedEntry {
  std::string start_date;
  std::string end_date;
  bool ticket_required = false;
  bool ongoing = false;
};

// A day's events.
struct QvxEventFeed {
  std::vector<QvxEvent> items;
};

// A day's exhibitions.
struct QvxExhibitionFeed {
  std::vector<QvxExhibition> items;
};

// Each feed answers with a bare JSON array. None, with a log line, for anything else.
std::optional<QvxEventFeed> ParseEventFeed(std::string_view json, std::string_view source = {});
std::optional<QvxExhibitionFeed> ParseExhibitionFeed(std::string_view json,
                                                     std::string_view source = {});

}  // namespace guide
