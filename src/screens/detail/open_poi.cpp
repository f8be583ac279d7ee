/*
 * Ignores a null POI; otherwise enables the panel and hands the POI to the track sheet, the
 * close-up's sheet and the transcripts, then to the detail view.
 */
#include "screens/detail/open_poi.h"

#include "screens/detail/info_sheet.h"
#include "screens/detail/poi_detail_screen.h"
#include "screens/detail/track_sheet.h"
#include "screens/detail/transcripts_screen.h"

namespace guide {

void OpenPoiDetail(PoiPtr poi) {
  if (!poi) return;
  UIScreenManager::GetScreenManager("MainMapPanel")->Enable();
  Screen2::Instance->SetCurrentPOI(poi);
  Screen4::Instance->SetCurrentPOI(poi);
  Screen5::Instance->SetCurrentPOI(poi);
  Screen1::Instance->SetCurrentPOI(poi);
}

}  // namespace guide
