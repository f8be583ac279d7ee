/*
 * Builds the Directory's list of categories from the guide's POIs. SetMobileInterface fills in
 * missing classifications, indexes the POIs and collects the distinct names; PopulateInterface
 * later turns these into headers, rows and dividers. A tap on a row hands its two names to
 * Screen6D2 and goes there.
 */
#include "screens/directory/category_list.h"

#include "core/app_specific_properties.h"
#include "screens/directory/poi_list.h"

namespace guide {
namespace {

struct FakeCategory {
  const char* name;
  std::array<const char*, 4> sub_categories;
};

constexpr std::array<FakeCategory, 4> kFakeCategories{{
    {"Recreation", {"Gyms", "Bowling Alleys", "Cinemas", "Music"}},
    {"Dining", {"Restaurants", "Cafes", "Bars", "Coffee Shops"}},
    {"Admin", {"Kiosk", "Help Desk", "Security Station", "Lost and Found"}},
    {"Visitor", {"Painting", "Sculpture", "Artifact", "Exhibit"}},
}};

// Writes into the POI itself, so a second pass finds both names set and changes nothing. A drawn
// sub-category comes from the drawn category's own four.
void Classify(QvxPointOfInterest& poi) {
  std::string& group = poi.group_classification;
  std::string& subgroup = poi.subgroup_classification;
  if (group.empty() && subgroup.empty()) {
    const FakeCategory& drawn = kFakeCategories[RandomInt(kFakeCategories.size())];
    group = drawn.name;
    subgroup = drawn.sub_categories[RandomInt(drawn.sub_categories.size())];
  }
  // Half a classification serves for both, so that no header or row is nameless.
  if (group.empty()) group = subgroup;
  // A POI with only the group "Dining" is listed as "Dining" under "Dining".
  if (subgroup.empty()) subgroup = group;
}

// Searches the whole list rather than sorting it, which keeps the order of first appearance. The
// result tells whether the name was new.
bool AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::ranges::count(names, name) > 0) return false;
  names.push_back(name);
  return true;
}

}  // namespace

void UIDirectorySubCategoryListItem::OnClick() {
  Screen6D::Instance->SubCategoryItemClicked(Category, SubCategory);
}

void Screen6D::OnAwake() {
  CG->alpha = 0;
  Instance = this;
  DirectoryList::OnAwake();
}

void Screen6D::SetMobileInterface(GuidePtr MI) {
  MInterface = std::move(MI);
  if (!AppSpecificProperties::Instance->USE_DIRECTORY_TAB) return;
  // Must come before CollectCategories, which copies the names as it finds them.
  CreateFakeCategories();
  IndexPois();
  CollectCategories();
}

void Screen6D::CreateFakeCategories() {
  for (const ZonePtr& zone : ZonesOfGuide()) {
    for (const PoiPtr& poi : zone->pointsOfInterest) Classify(*poi);
  }
}

void Screen6D::CollectCategories() {
  CategoryList.clear();
  SubCategoryList.clear();
  for (const PoiPtr& poi : POIMap.all()) {
    Log("P.group_classifiction::{}", poi->group_classification);
    AddOnce(CategoryList, poi->group_classification);
    if (AddOnce(SubCategoryList[poi->group_classification], poi->subgroup_classification)) {
      Log("Adding SubCategory::{}", poi->subgroup_classification);
    }
  }
}

void Screen6D::PopulateInterface() {
  empty_notice->SetActive(CategoryList.empty());
  for (const std::string& category : CategoryList) {
    AddHeader(category);
    // The search cannot come up empty, as each category was taken from a POI in this same map.
    // That first POI lends its picture to all rows of the category.
    const PoiPtr& first =
        *std::ranges::find(POIMap.all(), category, &QvxPointOfInterest::group_classification);
    for (const std::string& name : SubCategoryList[category]) AddRow(category, name, name, *first);
    AddDivider();
  }
}

void Screen6D::SubCategoryItemClicked(const std::string& category, const std::string& subCategory) {
  // The names are set before leaving, so that the next screen knows what to list.
  Screen6D2::Instance->SetSubCategory(category, subCategory);
  LeaveFor(*Screen6D2::Instance);
}

}  // namespace guide
