#pragma once

#include "screens/nearby/nearby_slot.h"
#include "ui/ui_screen.h"

namespace guide {

// "ARTWORK NEARBY", with the venue's own word for what it shows.
std::string NearbyTitle();

// The artworks around the visitor, each with a numbered marker on the map. Until the venue's
// introduction has been opened, the first slot offers that.
class UIArtworkNearbyScreen : public UIScreen {
 public:
  static constexpr int kIndex = 2;
  static constexpr Seconds kIdleInterval = 2;
  static constexpr Seconds kBusyInterval = 5;
  static constexpr float kCardHeight = 92;
  static constexpr float kSlotGap = 6;
  static constexpr float kWidestBesidePicture = ArtworkNearbyImage::kWidestBesidePicture;
  // With the titles under the pictures.
  static constexpr float kTallCardHeight =
      kCardHeight + 4 + ArtworkNearbyImage::kUnderLines * ArtworkNearbyImage::kTitleLineHeight;
  static inline Handle<UIArtworkNearbyScreen> Instance;

  Handle<Text> Page1TitleLabel_t;
  Handle<Rect> card;
  std::vector<Handle<ArtworkNearbyImage>> Images;
  // By image path, oldest first.
  std::vector<std::pair<std::string, TexturePtr>> textureCache;
  bool ViewedIntroContent = false;
  bool FloorSelectorEnabled = false;
  // When the app last left or briefly returned, in seconds since 1970.
  int64_t epochTime = 0;
  Seconds Counter = 0;
  Seconds WaitTime = kIdleInterval;
  Color ThemeColor;

  using UIScreen::Close;
  using UIScreen::Open;
  void Open(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) override;
  void Close(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) override;
  void Close(bool);
  void OpenIfNeeded();
  void ShowOnMapTriggered(bool) { Close(false); }
  void CloseButtonClicked();
  void FloorStateSelector();
  void FloorStateOutdoors();
  void FloorSelected(int /*floor*/) { FloorStateOutdoors(); }

  // Gives the artwork a slot, if one is free. Without one, only the introduction is shown.
  void OpenPOI(const PoiPtr& POI, int64_t timeStamp);
  void OpenPOI(const PoiPtr& POI, const PoiPtr& introContent, int64_t timeStamp);
  bool IntroContentExists() const;
  void NearbyArtworkClicked(PoiPtr POI);
  void NearbyIntroArtworkClicked(PoiPtr POI);
  void addTextureToCache(TexturePtr texture, const std::string& path);
  // How high the map's buttons stand while the strip shows.
  float ButtonsBottom() const;
  // The last poll had a guide to look through, and nothing to show.
  bool found_nothing() const { return found_nothing_; }

  void SetThemeColor(Color C) override;
  void SetMobileInterface(GuidePtr MI) override { guide_ = std::move(MI); }
  void OnAwake() override;
  void OnStart() override { CG->alpha = 0; }
  void OnUpdate() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  PoiPtr IntroductionOnOffer() const;
  void Poll();
  void Show(ArtworkNearbyImage& slot, const PoiPtr& poi, bool is_introduction, int64_t stamp);
  void LoadThumbnail(ArtworkNearbyImage& slot);
  void ShowThumbnail(ArtworkNearbyImage& slot, TexturePtr texture);
  int ShownCount() const;
  // Titles go under the pictures when more than two works are shown, or when a picture is so
  // wide that its title would have no room beside it.
  void ShareRoom();
  float SlotWidth() const;
  // Each picture takes the most that its own slot allows, and the pictures share a top line: the
  // strip is as tall as the tallest, and no picture's shape changes another's size.
  void LinePictures();
  void SetCardHeight(float height);
  void VacateAll();
  void FadeIn(Seconds duration);
  void FadeOut(Seconds duration);
  // Ends the visitor's dismissal once an artwork comes near that was not there when they closed
  // the strip, or they walk into another zone.
  void LiftDismissalOnChange(const std::vector<PoiPtr>& nearby);

  // What the strip showed when the visitor closed it.
  struct Dismissal {
    std::vector<int> ids;
    ZonePtr zone;
  };

  GuidePtr guide_;
  bool found_nothing_ = false;
  bool titles_under_ = false;
  std::optional<Dismissal> dismissed_;
};

}  // namespace guide
