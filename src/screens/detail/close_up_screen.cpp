/*
 * Runs a zoomable picture together with the information sheet that the panel holds one index above
 * it. Opening or leaving the picture opens or closes the sheet too, and the sheet's in-place moves
 * decide when the exit button hides and returns. Pictures come by message or by a numbered
 * request, and both ways end in ShowPicture.
 */
#include "screens/detail/close_up_screen.h"

#include "content/content_controller.h"
#include "core/messenger.h"

namespace guide {
namespace {

using enum MessengerMessageType;

constexpr int kBytesPerFrame = 40000;

}  // namespace

void CloseUpScreen::OnAwake() {
  ImageZoom = node().GetInChildren<UIImageZoom>();
  // ShowPicture resizes this rectangle, so the room is measured here, before a picture changes it.
  CloseUpDimensions = CloseUpRT->size();
  CG->alpha = 0;
}

Vec2 CloseUpScreen::FittedSize(float aspect, Vec2 room) {
  // In a room of 400 by 600, an aspect of 2 gives 400 by 200. An aspect of 0.5 would need a height
  // of 800, so it gives 260 by 520.
  const float height = room.x / aspect;
  return Vec2(aspect, 1) * (height > room.y ? kTallPictureHeight : height);
}

void CloseUpScreen::ShowPicture(TexturePtr texture) {
  if (texture) CloseUpRT->SetSize(FittedSize(texture->aspect(), CloseUpDimensions));
  CloseUp->SetEnabled(texture != nullptr);
  CloseUp->texture = std::move(texture);
}

void CloseUpScreen::OnBeginOpening() { Manager->Open(sheet_index(), Fade, kFade); }

void CloseUpScreen::ExitButtonClicked() {
  // The flag otherwise just flips as the sheet's moves end, so leaving with the sheet raised would
  // start the next opening out of step.
  Screen4Closed();
  Close(Fade, kFade);
  Manager->Close(sheet_index(), Fade, kFade);
  UIScreenManager::GetScreenManager("TabBarPanel")->ToFront();
}

void CloseUpScreen::OnScreenBeganInPlaceTransition(int iScreen, Seconds) {
  if (iScreen == sheet_index() && !Screen4FullyOpen) HideExitButton();
}

void CloseUpScreen::OnScreenCompletedInPlaceTransition(int iScreen) {
  if (iScreen != sheet_index()) return;
  Screen4FullyOpen = !Screen4FullyOpen;
  if (!Screen4FullyOpen) ShowExitButton();
}

void Screen3::OnAwake() {
  Instance = this;
  CloseUpScreen::OnAwake();
}

void Screen3::OnEnableEvent() {
  Messenger<TexturePtr>::AddListener(ImageCloseUp, {this, &Screen3::OnImageCloseUpRequested});
}

void Screen3::OnDisableEvent() {
  Messenger<TexturePtr>::RemoveListener(ImageCloseUp, {this, &Screen3::OnImageCloseUpRequested});
}

void Screen3::OnImageCloseUpRequested(TexturePtr texture) {
  ImageZoom->Reset();
  ShowPicture(std::move(texture));
}

void ArtDetailScreen::setImage(const QvxImage& image) {
  ImageZoom->Reset();
  ShowPicture(nullptr);
  no_picture->SetActive(false);
  FinishIndicator(ImageLoading);
  ImageLoading = LoadingIndicatorScreen::Instance->CreateLightIndicator(*CloseUpRT);
  const auto show = [this, number = ++request_number_](TexturePtr texture) {
    // After a second call the count is 2, so a late answer to request 1 stops here and leaves the
    // newer picture and indicator alone.
    if (number != request_number_) return;
    FinishIndicator(ImageLoading);
    no_picture->SetActive(!texture);
    ShowPicture(std::move(texture));
  };
  ContentController::Instance->retrieveContentImage(this, image.image, show, kBytesPerFrame);
}

}  // namespace guide
