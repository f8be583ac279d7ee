#include "screens/detail/open_poi.h"

#include "ui/ui_screen_manager.h"

namespace guide {

void OpenPoiDetail(PoiPtr poi) {
  const auto panel = UIScreenManager::GetScreenManager("MainMapPanel");
  panel->Enable();
  panel->SetCurrentPOI(std::move(poi));
}

}  // namespace guide
