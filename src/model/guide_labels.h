#pragma once

#include "model/guide_index.h"

// Puts a guide on the map. In a scene without a map, both do nothing.
namespace guide {

// Labels the zones, POIs and amenities of an indexed guide, less those that have no point.
void AddMapLabels(const MobileInterface& guide, const GuideIndex& index, Color theme);
void ClearMapLabels();

}  // namespace guide
