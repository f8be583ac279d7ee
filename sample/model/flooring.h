#pragma once

#include "common/house_plan.h"
#include "paint/canvas.h"

namespace sample {

// Lays the room's boards or tiles, in its tint, on the plan of its floor.
void PaintFlooring(Canvas& plan, const Room& room);

}  // namespace sample
