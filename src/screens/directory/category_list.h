#pragma once

#include <map>

#include "screens/directory/directory_list.h"

namespace guide {

// The row of a sub-category.
class UIDirectorySubCategoryListItem : public DirectoryRow {
 public:
  void OnClick();
};

// The Directory's first list: the categories with their sub-categories.
class Screen6D : public DirectoryList {
 public:
  static inline Handle<Screen6D> Instance;
  // Both in the order of first appearance.
  std::vector<std::string> CategoryList;
  std::map<std::string, std::vector<std::string>> SubCategoryList;
  Handle<Node> empty_notice;

  // Files each POI that the guide has not classified under a category drawn at random.
  void CreateFakeCategories();
  void PopulateInterface() override;
  void SubCategoryItemClicked(const std::string& category, const std::string& subCategory);

  void SetMobileInterface(GuidePtr MI) override;
  void OnAwake() override;

 private:
  void CollectCategories();
};

}  // namespace guide
