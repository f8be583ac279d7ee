#pragma once

#include "model/guide_records.h"

// Which artworks are near the visitor. A position's x is its latitude and its y its longitude.
namespace guide {

inline constexpr size_t kMostNearby = 5;

// The artworks of the visitor's zone whose trigger areas hold them, each with its `dis` set. More
// than kMostNearby come nearest first.
std::vector<PoiPtr> checkforNearyby();
// The innermost zone that holds the visitor on site; none off site or without a guide.
ZonePtr VisitorsZone();
// The innermost zone that holds the visitor, or else the root.
ZonePtr getCurrentZone(Vec2 position, ZonePtr root);
bool isUserinZone(Vec2 position, const QvxZone& zone);
bool isUserInTriggerArea(Vec2 position, const QvxPointOfInterest& poi);
// In metres to the trigger area's centre, or without one to the artwork.
double distToPoiPoint(Vec2 position, const QvxPointOfInterest& poi);

}  // namespace guide
