#pragma once

#include <map>

#include "screens/directory/directory_list.h"

namespace guide {

// The row of a POI.
class UIDirectoryPOIListItem : public DirectoryRow {
 public:
  PoiPtr POI;

  void OnClick();
};

// The POIs of one sub-category. The list is built at every entry and removed on the way back.
class Screen6D2 : public DirectoryList {
 public:
  static inline Handle<Screen6D2> Instance;
  // The header's text, by sub-category.
  std::map<std::string, Handle<Text>> CategoryTitleItems;
  std::string CurrentCategory, CurrentSubCategory;

  void SetSubCategory(std::string category, std::string subCategory);
  void PopulateInterface() override;
  void POIItemClicked(PoiPtr POI);
  void exitAction();

  void SetMobileInterface(GuidePtr MI) override;
  void OnAwake() override;

 private:
  Handle<Node> divider_;
};

}  // namespace guide
