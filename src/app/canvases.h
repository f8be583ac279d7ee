#pragma once

#include "core/guide.h"

namespace guide {

// The map's controls, the tabs and the detail screens; hidden until the first guide arrives.
void BuildMainCanvas(Node& root);
// The slow-connection banner, the permission flow and the dialogs, over everything else.
void BuildOverlayCanvas(Node& root);

}  // namespace guide
