/*
 * Fills two lists from the same zones, one by category and one by floor, and shows one of them at
 * a time. OnAwake makes the pools that rows and headers are drawn from, and SetMobileInterface
 * supplies the guide's floors and zones, so both have to run before PopulateInterface. A tapped
 * row hands its zone to Screen11, and the panel then moves to that screen.
 */
#include "screens/whattosee/zone_list.h"

#include "core/app_specific_properties.h"
#include "device/location_services_manager.h"
#include "engine/text/unicode.h"
#include "model/mobile_map_interface.h"
#include "screens/whattosee/zone_page.h"

namespace guide {
namespace {

bool IsSpecial(const ZonePtr& zone) { return zone->special_exhibit_id > 0; }

}  // namespace

void UITourListItem::OnClick() { Screen6::Instance->ZoneItemClicked(Zone); }

void Screen6::OnAwake() {
  CG->alpha = 0;
  Instance = this;
  CategoryButtonClicked();
  CreatePool(TourItemTemplatePool, *TourItemTemplate);
  CreatePool(FloorTourItemTemplatePool, *FloorTourItemTemplate);
  CreatePool(FloorSeparatorTemplatePool, *FloorSeparatorTemplate);
  CreatePool(FloorNullSeparatorTemplatePool, *FloorNullSeparatorTemplate);
}

void Screen6::SetThemeColor(Color C) {
  ThemeColor = C;
  for (const auto& part : {CategroyOutline, CategroyBG, FloorOutline, FloorBG}) part->color = C;
  // ShowList copies the theme colour into the caption of the half that is not chosen, so it has to
  // run after the fills are recoloured. This also selects the category list.
  CategoryButtonClicked();
}

void Screen6::SetMobileInterface(GuidePtr MI) {
  MInterface = std::move(MI);
  // Emptied first, so that no zone of an earlier guide stays findable.
  ZoneMap = {};
  for (const ZonePtr& zone : ZonesOfGuide()) ZoneMap.Add(zone);
  IndexPois();
}

void Screen6::OnBeginOpening() {
  ThumbnailListScreen::OnBeginOpening();
  updatedUserPosition();
}

void Screen6::ShowList(bool by_floor) {
  CategoryScroller->SetActive(!by_floor);
  FloorScroller->SetActive(by_floor);
  CategroyBG->SetEnabled(!by_floor);
  FloorBG->SetEnabled(by_floor);
  CategroyText->color = by_floor ? CategroyBG->color : kWhite;
  FloorText->color = by_floor ? kWhite : CategroyBG->color;
}

void Screen6::PopulateInterface() {
  if (!AppSpecificProperties::Instance->WHAT_TO_SEE_ALLOW_GROUPING_FLOORS) {
    TopBar->SetActive(false);
    // With the bar gone, the frame's top edge moves up to its parent's, closing the gap left for
    // the switch.
    Rect::Of(*CategoryScrollerContainer).SetOffsetMax({0, 0});
  }
  const MobileMapInterface* index = MobileMapInterface::Instance;
  std::vector<ZonePtr> zones = index ? index->GetAllZones() : ZoneMap.all();
  // Dropping zones without POIs is also what lets AppendRow take the front of pointsOfInterest
  // unchecked.
  std::erase_if(zones,
                [](auto& zone) { return zone->dont_render || zone->pointsOfInterest.empty(); });
  BuildCategoryList(zones);
  BuildFloorList(zones);
}

void Screen6::BuildCategoryList(const std::vector<ZonePtr>& zones) {
  Node& list = *TourItemTemplate->node().parent();
  const int first_place = TourItemTemplate->node().sibling_index() + 1;
  for (const ZonePtr& zone : zones) {
    if (IsSpecial(zone)) continue;
    UITourListItem& row = AppendRow(TourItemTemplatePool, list, zone);
    // Every row goes in right after the template and pushes the earlier ones down, so zones A, B,
    // C are listed as C, B, A.
    row.node().SetSiblingIndex(first_place);
    CategoryItems.emplace_back(row);
  }
  if (std::ranges::none_of(zones, IsSpecial)) return;
  // The header's label is returned, and it is the label's parent that moves to the top.
  AppendHeader(FloorSeparatorTemplatePool, list, "SPECIAL EXHIBITIONS")
      .node()
      .parent()
      ->SetAsFirstSibling();
  // The header holds place 0, so the special zones count up from 1 and keep their order: X at 1, Y
  // at 2, then whatever stood first before.
  int place = 1;
  for (const ZonePtr& zone : zones) {
    if (IsSpecial(zone))
      AppendRow(TourItemTemplatePool, list, zone).node().SetSiblingIndex(place++);
  }
}

void Screen6::BuildFloorList(const std::vector<ZonePtr>& zones) {
  Node& list = *FloorTourItemTemplate->node().parent();
  const auto append_rows = [&](const auto& belongs) {
    for (const ZonePtr& zone : zones) {
      if (belongs(zone)) FloorItems.emplace_back(AppendRow(FloorTourItemTemplatePool, list, zone));
    }
  };
  for (const QvxFloor& floor : MInterface->floors) {
    const auto on_floor = [&](const ZonePtr& zone) {
      // Floors are matched by position, and a zone without a floor matches none of them.
      return zone->floor && zone->floor->position == floor.position;
    };
    // A floor without zones gets neither a header nor a closing divider.
    if (std::ranges::none_of(zones, on_floor)) continue;
    AppendHeader(FloorSeparatorTemplatePool, list, ToUpper(floor.Name()));
    append_rows(on_floor);
    Append(FloorNullSeparatorTemplatePool, list);
  }
  AppendHeader(FloorSeparatorTemplatePool, list, "OUTDOORS");
  // A zone with no floor counts as outdoors, but only in a guide that has floors at all.
  if (!MInterface->floors.empty()) append_rows([](const ZonePtr& zone) { return !zone->floor; });
}

UITourListItem& Screen6::AppendRow(Pool& pool, Node& list, const ZonePtr& zone) {
  auto& row = Append(pool, list).Require<UITourListItem>();
  row.NameLabel_t->SetText(zone->FirstTitle());
  row.Zone = zone;
  row.POI = FindPoi(zone->pointsOfInterest.front()->id);
  row.Image = FirstImageOf(*zone);
  // The zone's own image wins, and its first POI's is the fallback. The lookup may have found no
  // POI, hence the check. The focus is set before the thumbnail is loaded.
  if (!row.Image && row.POI) row.Image = FirstImageOf(*row.POI);
  if (row.Image) row.PreviewImage->focus = {row.Image->center_x, row.Image->center_y};
  LoadThumbnail(row);
  return row;
}

PoiPtr Screen6::FindPoi(int id) const {
  if (MobileMapInterface::Instance) return MobileMapInterface::Instance->GetPointOfInterestById(id);
  Log("Looking for POI with index::{}", id);
  return POIMap.Find(id);
}

void Screen6::updatedUserPosition() {
  Node& line = *CurrentFloorText->node().parent();
  LocationServicesManager* location = LocationServicesManager::Instance;
  line.SetActive(location && location->isUserOnsite());
  // Past this point location is not null, since the row is active only when the service exists and
  // reports the visitor on site.
  if (!line.active_self()) return;
  const std::vector<QvxFloor>& floors = MInterface->floors;
  // The reported floor is compared with afc, not with the position that groups the list. A floor
  // that the guide does not know reads as outdoors.
  const auto floor = std::ranges::find(floors, location->getCurrentFloor(), &QvxFloor::afc);
  CurrentFloorText->SetText(floor == floors.end() ? "You are Outdoors"
                                                  : "You are on the " + floor->Name());
  line.SetAsFirstSibling();
}

void Screen6::ZoneItemClicked(ZonePtr zone) {
  // The zone is set first, so that the page already has its content when it opens.
  Screen11::Instance->SetZone(std::move(zone));
  LeaveFor(*Screen11::Instance);
}

void Screen6::SetInteractive(bool interactive) {
  SetRowsInteractive(CategoryItems, interactive);
  SetRowsInteractive(FloorItems, interactive);
}

}  // namespace guide
