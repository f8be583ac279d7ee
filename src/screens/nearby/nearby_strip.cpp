/*
 * Polls for nearby artworks every few seconds and shares them out among a row of slots. Each poll
 * stamps the slots it fills and vacates those left with an older stamp, then lays out titles and
 * pictures for the number shown. Whether the strip itself shows is a separate matter: a running
 * route, the floor selector, an open carousel or the visitor's own dismissal can keep it closed
 * while slots hold artworks. Opening, closing and changes of height are broadcast for the map's
 * buttons.
 */
#include "screens/nearby/nearby_strip.h"

#include <span>

#include "content/content_controller.h"
#include "core/app_specific_properties.h"
#include "core/messenger.h"
#include "engine/storage/preferences.h"
#include "engine/text/unicode.h"
#include "map/floors/floor_manager.h"
#include "map/labels/zone_label.h"
#include "model/mobile_map_interface.h"
#include "screens/detail/open_poi.h"
#include "screens/nearby/nearby_search.h"
#include "screens/nearby/zone_carousel.h"
#include "ui/ui_screen_manager.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

using Message = MessengerMessageType;
using Slot = ArtworkNearbyImage;

constexpr Seconds kQuickFade = 0.1f;
constexpr Seconds kPollFade = 0.2f;
constexpr int kSecondsKeptInBackground = 20;
constexpr size_t kMostCached = 11;
constexpr int kMostWithTitlesBeside = 2;
constexpr float kButtonsAbove = 8;
constexpr char kViewedIntroKey[] = "ViewedIntroContent";

// Names the overload that takes a bool, so that the listener is added and removed with the same
// pointer.
constexpr void (UIArtworkNearbyScreen::*kClose)(bool) = &UIArtworkNearbyScreen::Close;

bool IsRouteRunning() {
  return WayfindingLogic::Instance && WayfindingLogic::Instance->IsInNavigationMode();
}

}  // namespace

std::string NearbyTitle() {
  return ToUpper(AppSpecificProperties::Instance->MAP_OVERLAY_NOTHING_NEARYBY_TEXT) + " NEARBY";
}

void UIArtworkNearbyScreen::OnAwake() {
  Instance = this;
  Expose("FloorStateOutdoors", [this] { FloorStateOutdoors(); });
  Expose("FloorStateSelector", [this] { FloorStateSelector(); });
  Expose<int>("FloorSelected", [this](int floor) { FloorSelected(floor); });
  Page1TitleLabel_t->SetText(NearbyTitle());
  VacateAll();
  Messenger<bool>::AddListener(Message::ShowOnMapTriggered,
                               {this, &UIArtworkNearbyScreen::ShowOnMapTriggered});
  // The introduction is offered anew at every start.
  Preferences::DeleteKey(kViewedIntroKey);
  ViewedIntroContent = Preferences::GetInt(kViewedIntroKey) > 0;
}

void UIArtworkNearbyScreen::OnEnableEvent() {
  Messenger<bool>::AddListener(Message::NavigationModeEnabled, {this, kClose});
  // The floors may have moved on while another tab showed.
  FloorSelectorEnabled = FloorManager::FloorSelectorEnabled;
  if (FloorSelectorEnabled) Close(false);
}

void UIArtworkNearbyScreen::OnDisableEvent() {
  Messenger<bool>::RemoveListener(Message::NavigationModeEnabled, {this, kClose});
}

void UIArtworkNearbyScreen::SetThemeColor(Color C) {
  // Markers keep the colour they were made with. Emptying the slots removes them, and the next
  // poll adds them again in the new colour.
  VacateAll();
  ThemeColor = C;
  for (Slot* slot : Images) slot->Badge->color = C;
}

void UIArtworkNearbyScreen::Open(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) {
  UIScreen::Open(TT, Duration, Destination);
  Messenger<bool>::Broadcast(Message::POINearByChangeState, true);
}

void UIArtworkNearbyScreen::Close(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) {
  UIScreen::Close(TT, Duration, Destination);
  Messenger<bool>::Broadcast(Message::POINearByChangeState, false);
}

// Does nothing if the strip is already open or opening, so the open broadcast isn't repeated at
// each poll.
void UIArtworkNearbyScreen::FadeIn(Seconds duration) {
  // The carousel closes as a route starts, and would bring the strip back under the banner.
  if (dismissed_ || IsRouteRunning()) return;
  if (!FloorSelectorEnabled && !IsOpenOrOpening()) Manager->Open(kIndex, Fade, duration);
}

void UIArtworkNearbyScreen::FadeOut(Seconds duration) {
  if (IsOpenOrOpening()) Manager->Close(kIndex, Fade, duration);
}

void UIArtworkNearbyScreen::Close(bool) { FadeOut(kQuickFade); }

void UIArtworkNearbyScreen::OpenIfNeeded() {
  if (ShownCount() > 0) FadeIn(kQuickFade);
}

void UIArtworkNearbyScreen::CloseButtonClicked() {
  ZoneLabel::DeactivateAllZones();
  Close(false);
  // Closing fades the strip but leaves its slots shown, so their ids can still be gathered here.
  dismissed_ = Dismissal{{}, VisitorsZone()};
  for (const Slot* slot : Images) {
    if (slot->IsShown()) dismissed_->ids.push_back(slot->item_id);
  }
}

// If 4 and 7 were dismissed and just 7 is still near, the list shrinks to 7 and the strip stays
// away. When 4 returns it is no longer in the list, and the dismissal ends.
void UIArtworkNearbyScreen::LiftDismissalOnChange(const std::vector<PoiPtr>& nearby) {
  if (!dismissed_) return;
  if (VisitorsZone() != dismissed_->zone) return dismissed_.reset();
  std::vector<int> still_near;
  for (const PoiPtr& poi : nearby) {
    if (std::ranges::count(dismissed_->ids, poi->id) == 0) return dismissed_.reset();
    still_near.push_back(poi->id);
  }
  // One that walks off and comes back comes near anew.
  dismissed_->ids = std::move(still_near);
}

void UIArtworkNearbyScreen::FloorStateSelector() {
  FloorSelectorEnabled = true;
  Close(false);
}

void UIArtworkNearbyScreen::FloorStateOutdoors() {
  OpenIfNeeded();
  FloorSelectorEnabled = false;
}

void UIArtworkNearbyScreen::OnApplicationPause(bool paused) {
  // Leaving stamps the time. Left at 100 and back at 115, the strip stays as it was; back at 130,
  // it is emptied and closed until a poll finds something.
  if (paused || Time::UnixSeconds() - epochTime <= kSecondsKeptInBackground) {
    epochTime = Time::UnixSeconds();
    return;
  }
  VacateAll();
  Close(false);
}

void UIArtworkNearbyScreen::OnUpdate() {
  Counter += Time::Delta();
  if (Counter < WaitTime) return;
  // Counter isn't reset on this path, so the check runs each frame during a route and the first
  // frame after it polls at once.
  if (IsRouteRunning()) {
    VacateAll();
    return Close(false);
  }
  Counter = 0;
  Poll();
}

void UIArtworkNearbyScreen::Poll() {
  const int64_t now = Time::UnixSeconds();
  const PoiPtr introduction = IntroductionOnOffer();
  std::vector<PoiPtr> nearby = checkforNearyby();
  // The introduction takes a slot of its own: with five slots, it leaves room for four artworks.
  nearby.resize(std::min({nearby.size(), kMostNearby, Images.size() - (introduction ? 1 : 0)}));
  // Those that stay in range come first, or a newcomer would take their slot and number.
  std::ranges::stable_partition(nearby, [this](const PoiPtr& poi) {
    // A vacated slot still holds its last artwork, so one that returns also counts here and can
    // get its old number back.
    return std::ranges::any_of(Images, [&](Slot* slot) { return slot->Holds(*poi); });
  });

  std::vector<PoiPtr> offered = nearby;
  if (introduction) offered.push_back(introduction);
  // Must come before the strip is faded in below, which a standing dismissal would prevent. The
  // introduction is in the list, so its first appearance lifts a dismissal too.
  LiftDismissalOnChange(offered);

  for (const PoiPtr& poi : nearby) OpenPOI(poi, now);
  // Keeps the introduction stamped when no artwork is near; without this call the sweep below
  // would vacate it.
  OpenPOI(nullptr, now);
  for (Slot* slot : Images) {
    // Stamps are whole seconds, and the waits of two and five seconds keep those of successive
    // polls apart.
    if (slot->display_time != now) slot->Vacate();
  }
  ShareRoom();

  const bool found = introduction || !nearby.empty();
  // Having no guide loaded isn't the same as finding nothing, so the flag stays false then.
  found_nothing_ = !found && MobileMapInterface::CMS;
  WaitTime = found ? kBusyInterval : kIdleInterval;
  if (!found) return FadeOut(kPollFade);
  // The carousel brings the strip back itself when it closes.
  if (UINearbyArtworkScreen::Instance->IsClosed()) FadeIn(kPollFade);
}

bool UIArtworkNearbyScreen::IntroContentExists() const {
  return MobileMapInterface::Instance && MobileMapInterface::Instance->IntroductionPointOfInterest;
}

PoiPtr UIArtworkNearbyScreen::IntroductionOnOffer() const {
  if (!IntroContentExists() || ViewedIntroContent) return nullptr;
  return MobileMapInterface::Instance->IntroductionPointOfInterest;
}

void UIArtworkNearbyScreen::OpenPOI(const PoiPtr& POI, int64_t timeStamp) {
  OpenPOI(POI, IntroductionOnOffer(), timeStamp);
}

void UIArtworkNearbyScreen::OpenPOI(const PoiPtr& POI, const PoiPtr& introContent,
                                    int64_t timeStamp) {
  if (introContent) Show(*Images.front(), introContent, true, timeStamp);
  if (!POI) return;
  // While the introduction is on offer the first slot is closed to artworks, even to one that held
  // it before.
  const auto usable = std::span(Images).subspan(introContent ? 1 : 0);
  auto slot = std::ranges::find_if(usable, [&](Slot* each) { return each->Holds(*POI); });
  if (slot == usable.end()) {
    // Takes the first slot that is hidden or not yet stamped in this poll. Artworks that stay have
    // been stamped by then, so a newcomer can't push them out. If no slot is left, the artwork
    // isn't shown.
    slot = std::ranges::find_if(
        usable, [=](Slot* each) { return !each->IsShown() || each->display_time != timeStamp; });
  }
  if (slot != usable.end()) Show(**slot, POI, false, timeStamp);
}

void UIArtworkNearbyScreen::Show(Slot& slot, const PoiPtr& poi, bool is_introduction,
                                 int64_t stamp) {
  // Stamped before the early return below, or an unchanged artwork would be swept away at the end
  // of the poll.
  slot.display_time = stamp;
  // A newer guide brings new records under the same ids.
  const bool is_new = slot.nearbyPoi != poi;
  // A hidden slot with the same record goes on: it is shown again with its picture, and gets back
  // the marker that Vacate removed.
  if (!is_new && slot.IsShown()) return;
  slot.Container->SetActive(true);
  ShareRoom();
  if (is_new) {
    slot.Fill(poi, is_introduction);
    slot.tappedAction = WhileAlive(this, [this, is_introduction](PoiPtr tapped) {
      is_introduction ? NearbyIntroArtworkClicked(tapped) : NearbyArtworkClicked(tapped);
    });
    LoadThumbnail(slot);
  }
  // The introduction gets no marker on the map.
  if (!is_introduction) slot.AddMarker(ThemeColor);
}

void UIArtworkNearbyScreen::LoadThumbnail(Slot& slot) {
  if (slot.nearbyPoi->images.empty()) return;
  const std::string path = slot.nearbyPoi->FirstImagePath();
  // A picture in the cache is shown at once, without asking the content controller.
  for (const auto& [cached_path, texture] : textureCache) {
    if (cached_path == path && texture) return ShowThumbnail(slot, texture);
  }
  ContentController::Instance->retrieveContentImageThumbnailInstant(
      this, path, [this, slot = Handle(&slot), poi = slot.nearbyPoi, path](TexturePtr texture) {
        addTextureToCache(texture, path);
        if (!texture) return LogError("Unable to load image::{}", path);
        // A streamed picture may arrive after the slot has gone to another artwork.
        if (slot->nearbyPoi == poi) ShowThumbnail(*slot, texture);
      });
}

void UIArtworkNearbyScreen::ShowThumbnail(Slot& slot, TexturePtr texture) {
  slot.ShowThumbnail(std::move(texture));
  // Its shape may change the strip's height, or leave its title no room beside it.
  ShareRoom();
}

// The first entry for a path stays. At eleven entries the one added first makes way for the
// twelfth; being used again doesn't move an entry back.
void UIArtworkNearbyScreen::addTextureToCache(TexturePtr texture, const std::string& path) {
  if (std::ranges::any_of(textureCache, [&](const auto& entry) { return entry.first == path; })) {
    return;
  }
  if (textureCache.size() >= kMostCached) textureCache.erase(textureCache.begin());
  textureCache.emplace_back(path, std::move(texture));
}

void UIArtworkNearbyScreen::NearbyArtworkClicked(PoiPtr POI) { OpenPoiDetail(std::move(POI)); }

void UIArtworkNearbyScreen::NearbyIntroArtworkClicked(PoiPtr POI) {
  // Set before anything else, so that no later poll offers the introduction again and the first
  // slot is free for artworks.
  ViewedIntroContent = true;
  Images.front()->Vacate();
  FadeOut(kPollFade);
  Preferences::SetInt(kViewedIntroKey, 1);
  NearbyArtworkClicked(std::move(POI));
}

int UIArtworkNearbyScreen::ShownCount() const {
  return std::ranges::count_if(Images, [](Slot* slot) { return slot->IsShown(); });
}

// Has to run whenever a slot is shown or hidden or a picture arrives, as each can change the width
// of a slot or the shape of its content. One wide picture moves the titles of all slots, so the
// row looks alike.
void UIArtworkNearbyScreen::ShareRoom() {
  const int shown = ShownCount();
  const float slot_width = SlotWidth();
  titles_under_ =
      shown > kMostWithTitlesBeside || std::ranges::any_of(Images, [slot_width](const Slot* slot) {
        return slot->IsShown() && !slot->LeavesRoomBeside(slot_width);
      });
  for (Slot* slot : Images) slot->SetTitleUnder(titles_under_);
  // Comes last because it reads the title placement chosen above.
  LinePictures();
}

float UIArtworkNearbyScreen::SlotWidth() const {
  const int shown = std::max(ShownCount(), 1);
  const float row = Rect::Of(*Images.front()->Container->parent()).width();
  // A row 300 wide with three slots has two gaps of 6, so each slot gets (300 - 12) / 3 = 96.
  // Counting at least one slot avoids a division by zero.
  return (row - kSlotGap * (shown - 1)) / shown;
}

void UIArtworkNearbyScreen::SetCardHeight(float height) {
  if (card->height() == height) return;
  card->SetSizeDelta({card->size_delta().x, height});
  // The map's buttons above the strip move with its top.
  if (IsOpenOrOpening()) Messenger<bool>::Broadcast(Message::POINearByChangeState, true);
}

void UIArtworkNearbyScreen::LinePictures() {
  const int shown = ShownCount();
  if (shown == 0) return;
  const bool under = titles_under_;
  const float room = under ? SlotWidth() : kWidestBesidePicture;
  float height = 0;
  for (Slot* slot : Images) {
    // In slots 96 wide, a square is 54 high and a picture of aspect 3 is 32, so the band is 54.
    // Hidden slots don't count towards it.
    if (slot->IsShown()) height = std::max(height, slot->PictureSize(room).y);
  }
  for (Slot* slot : Images) slot->SetPictureHeight(height);
  // Under lower pictures the titles rise, and the card ends under them.
  SetCardHeight(under ? kTallCardHeight - (ArtworkNearbyImage::kPictureSide - height)
                      : kCardHeight);
}

float UIArtworkNearbyScreen::ButtonsBottom() const { return card->offset_max().y + kButtonsAbove; }

void UIArtworkNearbyScreen::VacateAll() {
  for (Slot* slot : Images) slot->Vacate();
}

}  // namespace guide
