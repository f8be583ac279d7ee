#include "core/app_specific_properties.h"

namespace guide {

void AppSpecificProperties::Awake() {
  LOCATION_REQUIRED = ANDROI_LOCATION_REQUIRED;
  Instance = this;
  std::string tabs;
  for (const std::string& tab : _ActiveTabsList) tabs += tab + ",";
  Log("Tabs::{}", tabs);
}

}  // namespace guide
