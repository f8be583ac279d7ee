/*
 * Shows a zone's artworks as pages to swipe through, in step with the bubbles on the map. ViewZone
 * builds one page for each artwork of the zone, swaps the map overlay for the carousel and has the
 * map frame the zone. A page change, by swipe or by a tap on a page or bubble, ends in
 * OnCarouselPageChanged, which moves the highlight. Pages are counted from 0 in `Pages` but from 1
 * in the carousel, so indexes shift by one between them. Close brings back the overlay and, if it
 * has something to show, the nearby strip.
 */
#include "screens/nearby/zone_carousel.h"

#include "content/content_controller.h"
#include "core/app_specific_properties.h"
#include "core/coroutine_manager.h"
#include "core/messenger.h"
#include "engine/widgets/control.h"
#include "map/explore_logic.h"
#include "map/hints/hint_chip.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "map/poi_manager.h"
#include "model/mobile_map_interface.h"
#include "screens/common/parts.h"
#include "screens/detail/open_poi.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "screens/nearby/nearby_strip.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

using Message = MessengerMessageType;
using Page = NearbyArtworkCarouselPage;

constexpr Seconds kAtOnce = 0.001f;
constexpr Seconds kOpenFade = 0.3f;
constexpr Seconds kCloseFade = 0.2f;
constexpr Seconds kFrameFade = 0.25f;
constexpr Seconds kThumbnailStagger = 0.1f;
constexpr int kThumbnailBytesPerFrame = 16000;
constexpr float kTextInsetWithoutPicture = 20;

constexpr void (UINearbyArtworkScreen::*kClose)(bool) = &UINearbyArtworkScreen::Close;

Routine ShowThumbnail(Handle<Page> page, TexturePtr texture) {
  co_await NextFrame();
  // The page may have been destroyed during the wait, as the carousel can be filled anew at any
  // time; the handle tells.
  if (!page) co_return;
  if (!texture) LogWarning("Unable to load texture::{}", page->PointOfInterest->FirstImagePath());
  page->PreviewImage->texture = page->MyTexture = texture;
}

// It runs apart from the carousel, so that changing tab leaves no page without its picture.
Routine LoadThumbnail(Handle<Page> page, int index) {
  // Page 3 starts 0.3 seconds after the first, so a large zone doesn't ask for all its pictures at
  // once.
  if (index > 0) co_await Wait(index * kThumbnailStagger);
  if (!page) co_return;
  const std::string& path = page->PointOfInterest->FirstImagePath();
  const auto show = [page](TexturePtr texture) {
    CoroutineManager::RunCoroutine(ShowThumbnail(page, std::move(texture)));
  };
  ContentController& content = *ContentController::Instance;
  // The first page is the one in view, so its picture is fetched at once; the others load with a
  // limit on bytes per frame.
  index == 0 ? content.retrieveContentImageThumbnailInstant(page, path, show)
             : content.retrieveContentImageThumbnail(page, path, show, kThumbnailBytesPerFrame);
}

}  // namespace

void UINearbyArtworkScreen::OnAwake() {
  Instance = this;
  CurrentTransitionState = TransitionState::Closed;
  Expose("FloorStateOutdoors", [this] { FloorStateOutdoors(); });
  Expose("FloorSelected", [this] { FloorSelected(); });
  Expose("FloorStateSelector", [this] { FloorStateSelector(); });
  Carousel->Begin();
  // The template is laid out as a carousel page. It is taken out and kept hidden under this
  // screen, to be cloned for each artwork.
  Carousel->RemoveChild(1, PageTemplate);
  PageTemplate->SetActive(false);
  PageTemplate->SetParent(&node());
  Messenger<bool>::AddListener(Message::ShowOnMapTriggered,
                               {this, &UINearbyArtworkScreen::ShowOnMapTriggered});
  Page1SubtitleLabel_t->SetText(AppSpecificProperties::Instance->EXPANDED_ZONE_SUBTEXT);
  CG->SetShown(false);
}

void UINearbyArtworkScreen::OnEnableEvent() {
  Carousel->OnPageChanged.Add(this, &UINearbyArtworkScreen::OnCarouselPageChanged);
  Messenger<bool>::AddListener(Message::NavigationModeEnabled, {this, kClose});
}

void UINearbyArtworkScreen::OnDisableEvent() {
  // The carousel may already be gone when this screen is torn down.
  if (Carousel) Carousel->OnPageChanged.RemoveAll(this);
  Messenger<bool>::RemoveListener(Message::NavigationModeEnabled, {this, kClose});
}

void UINearbyArtworkScreen::ViewZone(ZoneLabel& zoneLabel, const std::vector<PoiPtr>&) {
  // Must come before the index is reset, because Highlight finds the page and bubble to darken
  // through it.
  if (bEnabled) Highlight(false);
  CurrentPageIndex = kNoPage;
  CurrentZoneLabel = zoneLabel;
  if (!POIManager) POIManager = FindComponent<POI_Manager>();
  const auto index = MobileMapInterface::Instance;
  const ZonePtr zone = index ? index->GetZoneById(zoneLabel.Id) : nullptr;
  if (!zone) return;
  CurrentZone = zone;
  if (bEnabled) return;

  Page1TitleLabel_t->SetText(zone->FirstTitle());
  // Clears the pages of the zone viewed before, which stay in place when the carousel closes.
  RemovePages();
  for (const PoiPtr& poi : zone->pointsOfInterest) AddPage(poi);

  Manager->Close(UIMapOverlayScreen::kIndex, Instant, kAtOnce);
  Manager->Open(kIndex, Fade, kOpenFade);
  bEnabled = true;
  Messenger<bool>::Broadcast(Message::POICarouselChangeState, true);
  UIArtworkNearbyScreen::Instance->Close(false);
  ExploreLogic::Instance->FrameZone(zoneLabel);
}

// The part of the screen where a bubble can be seen whole, with y growing upwards. For a close
// button 40 high, the bottom edge lies 10 above it, the top is lowered by 40 and each side drawn
// in by 20. Without a close button it is the whole screen.
Box2 UINearbyArtworkScreen::FreeView() const {
  Box2 view{Vec2(0), Screen().size()};
  if (!close_button) return view;
  const Rect& button = Rect::Of(*close_button);
  const Box2 below = button.ScreenBox();
  // A bubble and its stick stand about a button's height above the place they mark.
  const float bubble = below.size().y;
  view.min.y = below.max.y + bubble / 4;
  const auto overlay = UIMapOverlayScreen::Instance;
  if (overlay && overlay->BackButton) {
    view.max.y = Rect::Of(overlay->BackButton->node()).ScreenBox().min.y;
  }
  // Where the follow-me button shows, it stands above the nearby strip that may open any time.
  if (overlay && overlay->FollowMeUIButton && overlay->FollowMeUIButton->node().active_self()) {
    // Uses the height the button has with the strip open, so the view needn't change when the
    // strip opens.
    view.min.y = std::max(view.min.y, overlay->FollowMeTopWithStripOpen() + bubble / 4);
  }
  // The hint hangs below the back button whenever a floor shows, and would hide a bubble.
  if (const Handle chip = FindComponent<HintChip>()) {
    view.max.y = std::min(view.max.y, Rect::Of(chip->node()).ScreenBox().min.y);
  }
  view.max.y -= bubble;
  view.min.x += bubble / 2;
  view.max.x -= bubble / 2;
  return view;
}

void UINearbyArtworkScreen::RemovePages() {
  // `Pages` is emptied first, so nothing can reach a page while it is destroyed. Position 1 is
  // removed each time, as the next page moves up into it.
  for (Page* page : std::exchange(Pages, {})) {
    Handle<Node> removed;
    Carousel->RemoveChild(1, removed);
    FinishIndicator(page->Loader);
    DestroyImmediate(removed);
  }
}

void UINearbyArtworkScreen::AddPage(const PoiPtr& poi) {
  // Taken before the page is added, so it is the page's own place in `Pages`. The tap handler
  // keeps it, which holds because pages are added at the end and removed all together.
  const int index = std::ssize(Pages);
  Node& card = Clone(*PageTemplate, &node());
  Page& page = card.Require<Page>();
  page.PointOfInterest = poi;
  Carousel->AddChild(card);
  page.TitleLabel->SetText(poi->FirstTitle());
  page.ArtistLabel->SetText(MakerLine(*poi));
  page.ArtistLabel->node().SetActive(!page.ArtistLabel->text().empty());
  page.HighlightImage->color = ThemeColor;
  page.HighlightImage->SetEnabled(false);
  card.Require<Button>().on_click.Add(this, [this, index] { NearbyArtworkClicked(index); });
  Pages.emplace_back(page);

  // Without a picture the text moves left to an inset of 20, and no load is started.
  if (poi->images.empty()) {
    Rect& texts = Rect::Of(*card.Find("TextGroup"));
    texts.SetOffsetMin({kTextInsetWithoutPicture, texts.offset_min().y});
    return;
  }
  CoroutineManager::RunCoroutine(LoadThumbnail(page, index));
}

void UINearbyArtworkScreen::Close(bool) {
  if (!bEnabled) return;
  // The index is kept after closing, so GetHighlightedPointOfInterest still gives the last page
  // until another zone is viewed.
  Highlight(false);
  Manager->Open(UIMapOverlayScreen::kIndex, Fade, kCloseFade);
  Manager->Close(kIndex, Fade, kCloseFade);
  bEnabled = false;
  Messenger<bool>::Broadcast(Message::POICarouselChangeState, false);
  // Comes after the carousel has been told to close. The strip still decides for itself, and stays
  // shut during a route or after a dismissal.
  UIArtworkNearbyScreen::Instance->OpenIfNeeded();
}

void UINearbyArtworkScreen::CloseButtonClicked() {
  ZoneLabel::DeactivateAllZones();
  CurrentZone = nullptr;
  CurrentZoneLabel = nullptr;
  Close(false);
}

void UINearbyArtworkScreen::Highlight(bool on) {
  if (CurrentPageIndex == kNoPage) return;
  const Page& page = *Pages.at(CurrentPageIndex);
  page.HighlightImage->SetEnabled(on);
  // Starts from clear, so that the frame fades in anew each time.
  page.HighlightImage->CrossFadeAlpha(0, 0);
  if (on) page.HighlightImage->CrossFadeAlpha(1, kFrameFade);
  // The bubble may be missing, and then just the page's frame changes.
  POILabel* label = POIManager ? POIManager->GetPOILabel(page.PointOfInterest) : nullptr;
  if (label) label->SetHighlight(on);
}

void UINearbyArtworkScreen::OnCarouselPageChanged(int page) {
  // Carousel page 3 is index 2. A report of the page already current is dropped, which keeps the
  // frame from fading in twice.
  const int index = page - 1;
  // A glide that ends after the carousel has closed must not light a bubble.
  if (!bEnabled || Pages.empty() || index >= std::ssize(Pages) || index == CurrentPageIndex) return;
  // The old page must be darkened while CurrentPageIndex still points to it.
  Highlight(false);
  CurrentPageIndex = index;
  Highlight(true);
  Messenger<int>::Broadcast(Message::POICarouselChangePage, CurrentPageIndex);
}

// A bubble whose artwork has no page here is ignored. For the current page this opens the detail,
// just as a tap on the page would.
void UINearbyArtworkScreen::ScrollToPointOfInterest(const POILabel& label) {
  const auto page = std::ranges::find(Pages, label.PointOfInterest,
                                      [](const Page* each) { return each->PointOfInterest; });
  if (page != Pages.end()) NearbyArtworkClicked(page - Pages.begin());
}

void UINearbyArtworkScreen::NearbyArtworkClicked(int index) {
  if (index < 0 || index >= std::ssize(Pages)) {
    return Log("Error-Trying to access NearbyArtwork::{} but only {} pages exist!", index,
               Pages.size());
  }
  // A tap on a page at the side brings it to the middle, and a second tap opens it. The index
  // isn't set here but when the carousel reports the new page.
  if (index == CurrentPageIndex) return OpenPoiDetail(Pages[index]->PointOfInterest);
  Carousel->GoToScreen(index + 1);
}

PoiPtr UINearbyArtworkScreen::GetHighlightedPointOfInterest() const {
  if (CurrentPageIndex != kNoPage) return Pages.at(CurrentPageIndex)->PointOfInterest;
  Log("Current Page Index::{}", CurrentPageIndex);
  return nullptr;
}

void UINearbyArtworkScreen::scrollToIndexOne() {
  if (!bEnabled) return;
  Carousel->GoToScreen(1);
  // Called directly in case the carousel already stands on its first page and reports no change.
  // If it does report one, the repeat is dropped.
  OnCarouselPageChanged(1);
}

}  // namespace guide
