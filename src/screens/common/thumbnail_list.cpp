/*
 * Builds a list on its first opening and loads its thumbnails in staggered turns.
 * PopulateInterface, supplied by the subclass, can append rows from the pools and pass them to
 * LoadThumbnail. A row stays in ProcessingList until Settle gives it a picture or the placeholder,
 * so a later opening knows which ones to ask for again. Leaving for a page locks the rows, and
 * returning unlocks them after the slide.
 */
#include "screens/common/thumbnail_list.h"

#include "content/content_controller.h"
#include "core/app_specific_properties.h"
#include "screens/common/slides.h"

namespace guide {
namespace {

constexpr Seconds kPoolCycle = 1;
constexpr int kPoolSize = 50;
constexpr char kFetchRoutine[] = "FetchThumbnail";

void CollectZones(const ZonePtr& zone, std::vector<ZonePtr>& zones) {
  zones.push_back(zone);
  for (const ZonePtr& child : zone->zones) CollectZones(child, zones);
}

}  // namespace

std::optional<QvxImage> FirstImageOf(const WithImages& record) {
  return record.images.empty() ? std::nullopt : std::optional(record.images.front());
}

void ThumbnailListScreen::OnBeginOpening() {
  if (InterfacePopulated) return FinishUnprocessedItems();
  CategoryDefaultText->SetText(AppSpecificProperties::Instance->WHAT_TO_SEE_DEFAULT_GROUPING_LABEL);
  // Cleared before the list is built, because building it may queue rows here.
  ProcessingList.clear();
  PopulateInterface();
  InterfacePopulated = true;
}

void ThumbnailListScreen::LeaveFor(UIScreen& page) {
  SetInteractive(false);
  SlideForward(*this, page);
}

void ThumbnailListScreen::ReturnFrom(UIScreen& page) {
  SlideBack(page, *this);
  // On the panel: a screen's routine would end if the visitor left the tab meanwhile.
  Manager->After(kPageSlide, [this] { ActivateButtons(); });
}

void ThumbnailListScreen::CreatePool(Pool& pool, View model) {
  pool.emplace(model.node(), kPoolCycle, kPoolSize);
}

Node& ThumbnailListScreen::Append(Pool& pool, Node& list) {
  Node& copy = pool->Instantiate();
  copy.SetParent(&list);
  return copy;
}

Text& ThumbnailListScreen::AppendHeader(Pool& pool, Node& list, std::string title) {
  // The template's first child must carry the text, as BuildListHeading's does.
  auto& text = Append(pool, list).child(0).Require<Text>();
  text.SetText(std::move(title));
  return text;
}

std::vector<ZonePtr> ThumbnailListScreen::ZonesOfGuide() const {
  std::vector<ZonePtr> zones;
  // Without a guide or a root zone the result is empty, so IndexPois leaves an empty map.
  if (MInterface && MInterface->zone) CollectZones(MInterface->zone, zones);
  return zones;
}

void ThumbnailListScreen::IndexPois() {
  POIMap = {};
  for (const ZonePtr& zone : ZonesOfGuide()) {
    for (const PoiPtr& poi : zone->pointsOfInterest) POIMap.Add(poi);
  }
}

void ThumbnailListScreen::LoadThumbnail(ThumbnailRow& row) {
  row.ShowLoading();
  ProcessingList.emplace_back(row);
  // The row is already counted: the first waits 0.05 seconds, the third 0.15 if none has settled.
  RequestThumbnail(row, ProcessingList.size());
}

void ThumbnailListScreen::FinishUnprocessedItems() {
  // Ends the routines still waiting, which would otherwise ask for the same rows a second time.
  // The turns then start afresh from 0, so the first row left has no delay.
  StopRoutine(kFetchRoutine);
  for (size_t i = 0; i < ProcessingList.size(); ++i) RequestThumbnail(*ProcessingList[i], i);
}

void ThumbnailListScreen::RequestThumbnail(ThumbnailRow& row, size_t turn) {
  // The rows' routines share one name, so that a single stop reaches them all.
  StartRoutine(FetchThumbnail(row, turn * kPictureStagger), kFetchRoutine);
}

Routine ThumbnailListScreen::FetchThumbnail(Handle<ThumbnailRow> row, Seconds delay) {
  co_await Wait(delay);
  // The row may have been destroyed during the wait. The callback tests again, since the thumbnail
  // takes time too.
  if (!row) co_return;
  if (!row->Image) co_return Settle(*row, nullptr);
  const auto arrived = [this, row](TexturePtr thumbnail) {
    if (!row) return;
    // A failed load is logged but still settles the row, which ends its indicator and shows the
    // placeholder.
    if (!thumbnail) LogError("Could not load texture::{}", row->Image->image);
    Settle(*row, std::move(thumbnail));
  };
  ContentController::Instance->retrieveContentImageThumbnail(this, row->Image->image, arrived,
                                                             kThumbnailBytesPerFrame);
}

void ThumbnailListScreen::Settle(ThumbnailRow& row, TexturePtr thumbnail) {
  row.ShowPicture(std::move(thumbnail));
  std::erase(ProcessingList, &row);
}

void BuildListHeading(View heading) { AsSectionHeader(heading); }

void BuildListDivider(View divider) { AsDivider(divider); }

}  // namespace guide
