#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/loading_indicator.h"
#include "ui/mobile_pager.h"

namespace guide {

class Screen2;

// What the detail views with and without audio share: the heading, the pictures, My List, the
// track sheet's carets and the way back to the map.
class PoiDetailBase : public UIScreen {
 public:
  Handle<Rect> SpinnerPos;
  // One slot for each of the POI's pictures; empty until it arrives, or if it cannot be read.
  std::vector<TexturePtr> Images;
  Handle<MobilePager> ImagePager;
  Handle<Node> PageTemplate, PageTabTemplate;
  // Stands in the pager when there is no picture to show.
  Handle<Node> no_picture;
  Handle<Control> ShareButton, FavouriteButton, CaretButton, DownCaretButton;
  Handle<Text> TitleLabel, DescriptionLabel;
  Handle<Image> FavoriteButtonImage, ShareButtonImage;
  Handle<Text> favourite_label;
  bool Screen2FullyOpen = false;
  Handle<Screen2> S2;
  // The caret's turn; the direction is true while the sheet is lowered.
  bool S2TransitionOn = false;
  Seconds S2TransitionTime = 0, S2TransitionDuration = 0;
  bool S2TransitionDirection = false;
  int LoadingImagesPending = 0;
  Handle<LoadingIndicator> Loader;
  Handle<Rect> ButtonRT;
  bool PagerInitialized = false;
  // A picture that was asked for under an earlier value is dropped.
  int Key = 0;
  GuidePtr MInterface;

  void InitializeImagePager(std::vector<TexturePtr> images);
  void AddAndRemovePagesFromPager(std::vector<TexturePtr> images);
  void ShowPager() { SetPagerActive(true); }
  void HidePager() { SetPagerActive(false); }
  virtual void ShowTopButtons() {}
  virtual void HideTopButtons() {}
  void MakeCaretButtonInteractable() { CaretButton->SetInteractable(true); }
  void MakeDownCaretButtonInteractable() { DownCaretButton->SetInteractable(true); }

  void ImageClicked(int index);
  void TextOnlyClicked();
  void DownCaretClicked();
  void MyListButtonClicked();
  void LeftCaretClicked();
  // Leaves too, but keeps the POI, so that its pictures need not be loaded again.
  void LeftCaretClicked_Fake();
  void ShowOnMapTriggered(bool);
  virtual void OnTrackListIndexChanged(int /*index*/) {}

  void SetThemeColor(Color C) override;
  void SetMobileInterface(GuidePtr MI) override { MInterface = std::move(MI); }
  void OnAwake() override;
  void OnUpdate() override;
  void OnCompleteOpening() override;
  void OnBeginClosing() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
  void OnScreenBeganInPlaceTransition(int iScreen, Seconds Duration) override;
  void OnScreenCompletedInPlaceTransition(int iScreen) override;
  void OnManagerBeganOpening(bool RealChange) override;
  void OnManagerCompletedOpening(bool RealChange) override;
  void OnManagerBeganClosing(bool RealChange) override;
  void OnManagerCompletedClosing(bool /*RealChange*/) override { FinishSpinners(); }

 protected:
  static void MoveToLocalY(const Component& part, float y);
  bool IsCurrent(const PoiPtr& poi) const { return CurrentPOI && CurrentPOI->id == poi->id; }
  // From here on the buttons act on this POI, even if its content is yet to be loaded.
  void ShowHeading(PoiPtr poi);
  // Replaces the pictures with those of CurrentPOI.
  void LoadImages();
  // For the same POI once more: its pictures are loaded again only if they never all arrived.
  void ShowKeptImages();
  virtual void FinishSpinners() { FinishIndicator(Loader); }

 private:
  void SetPagerActive(bool active);
  void OnImageArrived(size_t slot, const std::string& path, TexturePtr texture);
  Routine BuildPagerWhenLoaded();
  void AddPage(int index);
  void RemovePages();
  void TurnCaret();
  void ShowWhetherListed();

  PoiPtr headed_poi_;
  bool shown_as_listed_ = false;
  bool pager_is_current_ = false;
  RoutineHandle pager_routine_;
};

}  // namespace guide
