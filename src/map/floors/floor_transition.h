#pragma once

#include "core/guide.h"

namespace guide {

// Takes the map from whatever state it is in to `floor`, or outdoors for kNoFloor. When the way
// leads through the selector from outdoors, `pause` is waited there on `host`. `finished` never
// runs when the floor manager drops a request or has no such floor. `moveOtherFloors` is handed to
// the isolation of a floor that is reached from the selector or from outdoors.
Routine BringMapToFloor(Handle<Component> host, int floor, Seconds pause, bool moveOtherFloors,
                        Action finished);

}  // namespace guide
