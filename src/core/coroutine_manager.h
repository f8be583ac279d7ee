#pragma once

#include "core/guide.h"

namespace guide {

// Hosts the routines that must go on when the screen that started them is hidden.
class CoroutineManager : public Component {
 public:
  static inline Handle<CoroutineManager> Instance;

  static RoutineHandle RunCoroutine(Routine routine) {
    return Instance->StartRoutine(std::move(routine));
  }

 protected:
  void Awake() override { Instance = this; }
};

}  // namespace guide
