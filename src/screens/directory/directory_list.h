#pragma once

#include "screens/common/thumbnail_list.h"

namespace guide {

// What the rows of both of the Directory's lists know.
class DirectoryRow : public ThumbnailRow {
 public:
  std::string Category, SubCategory;
};

// One of the Directory's two lists: headers, rows and closing dividers.
class DirectoryList : public ThumbnailListScreen {
 public:
  Handle<DirectoryRow> TourItemTemplate;
  Handle<Node> TourSeparatorTemplate, TourNullSeparatorTemplate;
  Pool TourItemTemplatePool, TourSeparatorTemplatePool, TourNullSeparatorTemplatePool;
  std::vector<Handle<DirectoryRow>> FloorItems;

  void OnAwake() override;

 protected:
  Text& AddHeader(const std::string& title);
  DirectoryRow& AddRow(const std::string& category, const std::string& sub_category,
                       std::string name, const QvxPointOfInterest& pictured);
  Node& AddDivider() { return Append(TourNullSeparatorTemplatePool, list()); }

 private:
  void SetInteractive(bool interactive) override { SetRowsInteractive(FloorItems, interactive); }
  Node& list() const { return *TourItemTemplate->node().parent(); }
};

void BuildDirectoryPanel(UIScreenManager& panel);

}  // namespace guide
