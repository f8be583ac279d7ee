#pragma once

#include "core/guide.h"

namespace guide {

// Where the location step previews the visitor's marker.
class IntroductionPosition : public Component {
 public:
  int FloorNumber() const { return USES_FLOOR ? FLOOR : kNoFloor; }

  float LAT = 0;
  float LONG = 0;
  bool USES_FLOOR = false;
  int FLOOR = 0;
};

}  // namespace guide
