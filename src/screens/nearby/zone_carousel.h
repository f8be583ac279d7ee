#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/loading_indicator.h"
#include "ui/mobile_pager.h"
#include "ui/ui_screen.h"

namespace guide {

class POI_Manager;
class POILabel;
class ZoneLabel;

// One artwork's card in the carousel.
class NearbyArtworkCarouselPage : public Component {
 public:
  TexturePtr MyTexture;
  Handle<Image> PreviewImage, HighlightImage;
  Handle<Text> TitleLabel, ArtistLabel;
  PoiPtr PointOfInterest;
  Handle<LoadingIndicator> Loader;
};

// The cards of an open zone: one for the zone, then one for each of its artworks.
class UINearbyArtworkScreen : public UIScreen {
 public:
  static constexpr int kIndex = 1;
  static constexpr int kNoPage = -1;
  static inline Handle<UINearbyArtworkScreen> Instance;

  bool bEnabled = false;
  Handle<Text> Page1TitleLabel_t, Page1SubtitleLabel_t;
  // Its page 0 is the zone's, so Pages[i] is its page i + 1.
  Handle<MobilePager> Carousel;
  Handle<Node> PageTemplate;
  ZonePtr CurrentZone;
  Handle<ZoneLabel> CurrentZoneLabel;
  std::vector<Handle<NearbyArtworkCarouselPage>> Pages;
  Handle<POI_Manager> POIManager;
  int CurrentPageIndex = kNoPage;
  Color ThemeColor;
  Handle<Node> close_button;

  // While the carousel is shown, this only notes the zone. The artworks come from the guide.
  void ViewZone(ZoneLabel& zoneLabel, const std::vector<PoiPtr>& pois = {});
  using UIScreen::Close;
  void Close(bool);
  void CloseButtonClicked();
  void ShowOnMapTriggered(bool) { Close(false); }
  void FloorStateOutdoors() { Close(false); }
  void FloorSelected() { Close(false); }
  void FloorStateSelector() { Close(false); }

  // These two open an artwork whose page is the highlighted one, and else go to its page.
  void ScrollToPointOfInterest(const POILabel& label);
  void NearbyArtworkClicked(int index);
  PoiPtr GetHighlightedPointOfInterest() const;
  void scrollToIndexOne();
  // The screen pixels, from the lower left, between the map's top buttons and the cards below,
  // less room for the bubbles that stand above their places.
  Box2 FreeView() const;
  void OnCarouselPageChanged(int page);

  void SetThemeColor(Color C) override { ThemeColor = C; }
  void OnAwake() override;
  void OnStart() override { CG->alpha = 0; }
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  void RemovePages();
  void AddPage(const PoiPtr& poi);
  // Lights or dims the current page's frame and its bubble on the map.
  void Highlight(bool on);
};

}  // namespace guide
