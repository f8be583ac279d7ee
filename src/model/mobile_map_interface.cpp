/*
 * Puts a new guide in force; old labels go first, while CMS still holds the old guide.
 */
#include "model/mobile_map_interface.h"

#include "model/guide_labels.h"

namespace guide {

void MobileMapInterface::Initialize(GuidePtr MI, Color TC) {
  Instance = FindComponent<MobileMapInterface>();
  if (CMS) ClearMapLabels();
  ThemeColor = TC;
  CMS = std::move(MI);
  Instance->Index(*CMS);
  AddMapLabels(*CMS, *Instance, TC);
}

}  // namespace guide
