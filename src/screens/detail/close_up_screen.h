#pragma once

#include "engine/widgets/control.h"
#include "screens/detail/image_zoom.h"
#include "ui/loading_indicator.h"

namespace guide {

// A zoomable picture that fills the screen. Its information sheet is the panel's next screen.
class CloseUpScreen : public UIScreen {
 public:
  static constexpr Seconds kFade = 0.25f;
  // The height of a picture that is too tall to take the full width.
  static constexpr float kTallPictureHeight = 520;

  Handle<Image> CloseUp;
  Handle<Rect> CloseUpRT;
  Vec2 CloseUpDimensions{0};
  Handle<UIImageZoom> ImageZoom;
  Handle<Control> ExitButton;
  bool Screen4FullyOpen = false;

  static Vec2 FittedSize(float aspect, Vec2 room);
  void ExitButtonClicked();
  void ShowExitButton() { ExitButton->node().SetActive(true); }
  void HideExitButton() { ExitButton->node().SetActive(false); }
  void Screen4Closed() { Screen4FullyOpen = false; }

  void OnAwake() override;
  void OnBeginOpening() override;
  void OnCompleteOpening() override { ShowExitButton(); }
  void OnScreenBeganInPlaceTransition(int iScreen, Seconds Duration) override;
  void OnScreenCompletedInPlaceTransition(int iScreen) override;

 protected:
  void ShowPicture(TexturePtr texture);

 private:
  int sheet_index() const { return ScreenIndex + 1; }
};

// The close-up of a detail view's picture.
class Screen3 : public CloseUpScreen {
 public:
  static inline Handle<Screen3> Instance;

  void OnImageCloseUpRequested(TexturePtr texture);

  void OnAwake() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;
};

// A close-up that loads its own picture, for the tabs' galleries.
class ArtDetailScreen : public CloseUpScreen {
 public:
  Handle<LoadingIndicator> ImageLoading;
  // Shown in the place of a picture that cannot be had.
  Handle<Node> no_picture;

  void setImage(const QvxImage& image);
  // The POI may have no picture.
  void SetFirstImage(const WithImages& poi) {
    setImage(poi.images.empty() ? QvxImage() : poi.images.front());
  }

 private:
  int request_number_ = 0;
};

}  // namespace guide
