#pragma once

#include "model/feed_records.h"
#include "ui/kit/kit.h"

namespace guide {

// The page of one event or exhibition.
class EventDetailScreen : public UIScreen {
 public:
  using Events = std::vector<QvxEvent>;
  using Exhibitions = std::vector<QvxExhibition>;

  static inline Handle<EventDetailScreen> Instance;
  // Each of the two links lies in a row of its own.
  Handle<Text> TitleLabel_t, CostLabel_t, DescriptionLabel_t, WebUrlLabel_t, LocationLabel_t;
  // The object two levels above it is the picture area.
  Handle<Image> EventImage;
  Handle<engine::ScrollView> ScrollView;
  // The section for more of the day's events, which stays hidden.
  Handle<Node> EventItemTemplate;
  Handle<Text> MoreEventsLabel_t;

  // Before it opens, and while it is open.
  void Populate(const QvxEvent& E, TexturePtr T, const Events& All, bool CollapseImage);
  void Populate(const QvxExhibition& E, TexturePtr T, const Exhibitions& All, bool CollapseImage);
  void RePopulate(const QvxEvent& E, TexturePtr T, const Events& All, bool CollapseImage);
  void RePopulate(const QvxExhibition& E, TexturePtr T, const Exhibitions& All, bool CollapseImage);
  void BackButtonClicked();
  void LinkClicked(std::string target);

  void OnAwake() override;
  void OnBeginOpening() override { ScrollView->SetVerticalPosition(1); }

 private:
  void Fill(const FeedEntry& entry, TexturePtr picture, bool collapse_image, std::string price,
            const std::string& place);
  void Refresh(const FeedEntry& entry);
};

}  // namespace guide
