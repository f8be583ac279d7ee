#pragma once

#include "model/guide_records.h"

namespace guide {

// Covers the map with the POI's detail view, with or without audio. None opens nothing.
void OpenPoiDetail(PoiPtr poi);

}  // namespace guide
