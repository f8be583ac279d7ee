#pragma once

#include "model/feed_records.h"
#include "screens/common/picture_row.h"

namespace guide {

// The header over the events of one category.
class UIEventCategoryItem : public Component {
 public:
  // Holds the category's rows.
  Handle<Node> CategoryParent;
};

// The row of an event or of an exhibition; exactly one of the two is set.
class UIEventListItem : public PictureRow {
 public:
  Handle<Text> TimeLabel_t;
  std::optional<QvxEvent> Event;
  std::optional<QvxExhibition> Exhibition;
  bool NoImageLoaded = false;

  const FeedEntry& entry() const;
  void OnClick();
};

// A row that only ever holds an exhibition. The list uses UIEventListItem for both.
class UIExhibitionListItem : public PictureRow {
 public:
  Handle<Text>& NameLabel = NameLabel_t;
  QvxExhibition Exhibition;
  std::optional<QvxImage> Image;
  std::optional<QvxTour> Tour;
  ZonePtr Zone;

  void OnClick();
};

}  // namespace guide
