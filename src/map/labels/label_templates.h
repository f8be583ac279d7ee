#pragma once

#include "core/guide.h"

namespace guide {

// In a zone caption's own units, from its bubble's middle down to the middle of its text.
inline constexpr float kZoneCaptionDrop = 19;

// Registers the label templates and the map's materials.
void RegisterLabelTemplates();

// Gives the venue's "LineMarker" its stick and heads, and makes it the visitor's marker.
void BuildVisitorMarker(Node& line_marker);

}  // namespace guide
