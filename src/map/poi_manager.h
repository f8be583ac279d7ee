#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "model/guide_records.h"

namespace guide {

class FloorManager;
class POILabel;

// Knows every POI's label, and keeps at most one of them selected.
class POI_Manager : public Component {
 public:
  static inline Handle<POI_Manager> Instance;

  // Throws when a POI is listed twice.
  void setupPOIManager(std::vector<Handle<POILabel>> labels);
  POILabel* GetPOILabel(const PoiPtr& poi) const;
  void SetPoiSelected(const POILabel* poi);
  void SetPoiAsUnselected(const POILabel* poi);
  // Off, the bubbles and sticks are drawn over the building.
  void SetPoisZWriteOff();
  void SetPoisZWriteOn();
  void EnableAutoExpand() { canAutoExpand = true; }
  void DisableAutoExpand();
  void displayAdHocPoi(const TexturePtr& /*texture*/, std::string_view /*identifier*/) {}
  // Keeps the label nearest the middle of the screen selected. Nothing starts it.
  Routine selectClosestPOI();

  std::vector<Handle<POILabel>> poiList;
  Handle<POILabel> currentPOI;
  Handle<Node> mainCam;
  bool canAutoExpand = true;
  Handle<FloorManager> floorManager;
  std::unordered_map<PoiPtr, Handle<POILabel>> POILabelMap;

 protected:
  void Awake() override;

 private:
  POILabel* FindClosestPoi(Vec3 aim) const;
  void MakeCurrent(POILabel* label);
};

}  // namespace guide
