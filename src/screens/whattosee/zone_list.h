#pragma once

#include "screens/common/thumbnail_list.h"

namespace guide {

// The row of a zone.
class UITourListItem : public ThumbnailRow {
 public:
  ZonePtr Zone;
  // The zone's first.
  PoiPtr POI;
  std::optional<QvxTour> Tour;

  void OnClick();
};

// The What To See list: the zones that hold POIs, by category or by floor.
class Screen6 : public ThumbnailListScreen {
 public:
  static inline Handle<Screen6> Instance;
  Handle<UITourListItem> TourItemTemplate, FloorTourItemTemplate;
  Handle<Node> FloorSeparatorTemplate, FloorNullSeparatorTemplate;
  Pool TourItemTemplatePool, FloorTourItemTemplatePool;
  Pool FloorSeparatorTemplatePool, FloorNullSeparatorTemplatePool;
  Handle<Node> FloorScroller;
  Handle<Image> CategroyOutline, CategroyBG, FloorOutline, FloorBG;
  Handle<Text> CategroyText, FloorText;
  Handle<Node> TopBar, CategoryScrollerContainer;
  // Its parent is the line's row.
  Handle<Text> CurrentFloorText;
  std::vector<Handle<UITourListItem>> CategoryItems, FloorItems;
  // Like POIMap, it serves only while there is no guide index.
  RecordsById<QvxZone> ZoneMap;

  void PopulateInterface() override;
  void CategoryButtonClicked() { ShowList(false); }
  void FloorButtonClicked() { ShowList(true); }
  void ZoneItemClicked(ZonePtr zone);
  void updatedUserPosition();

  void SetThemeColor(Color C) override;
  void SetMobileInterface(GuidePtr MI) override;
  void OnAwake() override;
  void OnBeginOpening() override;

 private:
  void SetInteractive(bool interactive) override;
  void ShowList(bool by_floor);
  void BuildCategoryList(const std::vector<ZonePtr>& zones);
  void BuildFloorList(const std::vector<ZonePtr>& zones);
  UITourListItem& AppendRow(Pool& pool, Node& list, const ZonePtr& zone);
  PoiPtr FindPoi(int id) const;
};

void BuildWhatToSeePanel(UIScreenManager& panel);

}  // namespace guide
