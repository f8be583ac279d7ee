/*
 * Holds what the Directory's lists share: pools made from the bound templates, and the headers and
 * rows that are taken from them and filled.
 */
#include "screens/directory/directory_list.h"

namespace guide {

void DirectoryList::OnAwake() {
  CreatePool(TourItemTemplatePool, *TourItemTemplate);
  CreatePool(TourSeparatorTemplatePool, *TourSeparatorTemplate);
  CreatePool(TourNullSeparatorTemplatePool, *TourNullSeparatorTemplate);
}

Text& DirectoryList::AddHeader(const std::string& title) {
  Log("Category::{}", title);
  return AppendHeader(TourSeparatorTemplatePool, list(), title);
}

DirectoryRow& DirectoryList::AddRow(const std::string& category, const std::string& sub_category,
                                    std::string name, const QvxPointOfInterest& pictured) {
  auto& row = Append(TourItemTemplatePool, list()).Require<DirectoryRow>();
  row.Category = category;
  row.SubCategory = sub_category;
  row.NameLabel_t->SetText(std::move(name));
  // Set before LoadThumbnail, which is handed nothing but the row.
  row.Image = FirstImageOf(pictured);
  FloorItems.emplace_back(row);
  LoadThumbnail(row);
  return row;
}

}  // namespace guide
