/*
 * Lists the points of interest of one category and sub-category, and takes the list down again on
 * the way back. SetSubCategory has to run before PopulateInterface, which filters POIMap by the
 * stored pair. A tap on a row goes through the screen's Instance to the page of that POI.
 */
#include "screens/directory/poi_list.h"

#include "screens/common/slides.h"
#include "screens/directory/category_list.h"
#include "screens/directory/poi_page.h"

namespace guide {

void UIDirectoryPOIListItem::OnClick() { Screen6D2::Instance->POIItemClicked(POI); }

void Screen6D2::OnAwake() {
  Instance = this;
  DirectoryList::OnAwake();
  ParkOnTheRight(*this);
}

void Screen6D2::SetMobileInterface(GuidePtr MI) {
  MInterface = std::move(MI);
  IndexPois();
}

void Screen6D2::SetSubCategory(std::string category, std::string subCategory) {
  CurrentCategory = std::move(category);
  CurrentSubCategory = std::move(subCategory);
  Log("SetCategory::{}", CurrentCategory);
  Log("SetSubCategory::{}", CurrentSubCategory);
}

void Screen6D2::PopulateInterface() {
  std::vector<PoiPtr> pois = POIMap.all();
  // Works on a local vector, so POIMap keeps its entries. Both names must match.
  std::erase_if(pois, [this](const PoiPtr& poi) {
    return poi->group_classification != CurrentCategory ||
           poi->subgroup_classification != CurrentSubCategory;
  });
  // Without a match, neither header nor divider is made.
  if (pois.empty()) return LogError("Did not add to cat");
  CategoryTitleItems[CurrentSubCategory] = AddHeader(CurrentSubCategory);
  for (const PoiPtr& poi : pois) {
    const std::string name = poi->lat_objects.empty() ? "Unnamed POI" : poi->FirstTitle();
    DirectoryRow& row = AddRow(CurrentCategory, CurrentSubCategory, name, *poi);
    row.SetSubtitle(poi->artist);
    row.node().Require<UIDirectoryPOIListItem>().POI = poi;
  }
  divider_ = AddDivider();
  CategoryScroller->Require<ScrollView>().SetVerticalPosition(1);
}

void Screen6D2::POIItemClicked(PoiPtr POI) {
  Log("POI Item Clicked");
  Screen11D::Instance->SetPointOfInterest(std::move(POI));
  LeaveFor(*Screen11D::Instance);
}

void Screen6D2::exitAction() {
  // The exchange empties the map first, so it keeps no handle to a destroyed header. The map holds
  // the text, and its parent is the header itself.
  for (const auto& [name, title] : std::exchange(CategoryTitleItems, {})) {
    DestroyImmediate(title->node().parent());
  }
  DestroyAll(FloorItems);
  DestroyImmediate(divider_);
  InterfacePopulated = false;
  Screen6D::Instance->ReturnFrom(*this);
}

}  // namespace guide
