#pragma once

#include "core/template_pool.h"
#include "model/records_by_id.h"
#include "screens/common/picture_row.h"

namespace guide {

// A row that shows the thumbnail of one of the guide's images.
class ThumbnailRow : public PictureRow {
 public:
  // A row without one settles on the neutral placeholder once its turn has come.
  std::optional<QvxImage> Image;
};

std::optional<QvxImage> FirstImageOf(const WithImages& record);

// A list of the guide's zones or POIs. It is built when it first opens, and its rows' thumbnails
// load one after the other.
class ThumbnailListScreen : public UIScreen {
 public:
  Handle<Text> CategoryDefaultText;
  Handle<Node> CategoryScroller;
  // The rows whose thumbnail is not settled yet.
  std::vector<Handle<ThumbnailRow>> ProcessingList;
  bool InterfacePopulated = false;
  GuidePtr MInterface;
  RecordsById<QvxPointOfInterest> POIMap;
  Color ThemeColor;

  virtual void PopulateInterface() = 0;
  // Asks again for the thumbnails that were cut off when the panel was hidden.
  void FinishUnprocessedItems();
  void ActivateButtons() { SetInteractive(true); }
  // Slides back in; the rows react again once it has arrived.
  void ReturnFrom(UIScreen& page);

  void SetThemeColor(Color C) override { ThemeColor = C; }
  void OnBeginOpening() override;

 protected:
  using Pool = std::optional<TemplatePool>;

  virtual void SetInteractive(bool interactive) = 0;
  // Locks the rows and slides on to the page behind one.
  void LeaveFor(UIScreen& page);

  static void CreatePool(Pool& pool, View model);
  // A copy from the pool, as the last child of `list`.
  static Node& Append(Pool& pool, Node& list);
  static Text& AppendHeader(Pool& pool, Node& list, std::string title);
  // Depth first, each zone before its children.
  std::vector<ZonePtr> ZonesOfGuide() const;
  void IndexPois();
  void LoadThumbnail(ThumbnailRow& row);

 private:
  void RequestThumbnail(ThumbnailRow& row, size_t turn);
  Routine FetchThumbnail(Handle<ThumbnailRow> row, Seconds delay);
  void Settle(ThumbnailRow& row, TexturePtr thumbnail);
};

// A heading that is not in capitals. Its first child is the text.
void BuildListHeading(View heading);
void BuildListDivider(View divider);

}  // namespace guide
