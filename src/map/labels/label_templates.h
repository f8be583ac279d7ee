#pragma once

#include "core/guide.h"

namespace guide {

// Registers the label templates and the map's materials.
void RegisterLabelTemplates();

// Gives the venue's "LineMarker" its stick and heads, and makes it the visitor's marker.
void BuildVisitorMarker(Node& line_marker);

}  // namespace guide
