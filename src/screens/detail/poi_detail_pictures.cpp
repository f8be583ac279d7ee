// The detail views' picture pager.

#include "content/content_controller.h"
#include "core/messenger.h"
#include "screens/detail/close_up_screen.h"
#include "screens/detail/detail_panel.h"
#include "screens/detail/poi_detail_base.h"

namespace guide {
namespace {

constexpr int kBytesPerFrame = 96000;

}  // namespace

// Switches the pager's children one by one and leaves the pager's own node as it is.
void PoiDetailBase::SetPagerActive(bool active) {
  for (Node* child : ImagePager->node().children()) child->SetActive(active);
}

// The flag is false from the start of a load until its pages are built, so coming back in the
// middle of a load starts it over.
void PoiDetailBase::ShowKeptImages() { pager_is_current_ ? ShowPager() : LoadImages(); }

// Starts over for CurrentPOI. The old build is stopped first, or it could make pages from the list
// that is being refilled. A caller raises Key beforehand: a texture asked for under an older Key
// is then dropped, and neither lands in a slot of the new list nor lowers its count.
void PoiDetailBase::LoadImages() {
  pager_routine_.Stop();
  pager_is_current_ = false;
  HidePager();
  RemovePages();
  Images.assign(CurrentPOI->images.size(), nullptr);
  // Set before the first request, so that the count is complete however soon a texture arrives.
  LoadingImagesPending = std::ssize(Images);
  FinishIndicator(Loader);
  Loader = LoadingIndicatorScreen::Instance->CreateIndicator(*SpinnerPos);
  for (size_t slot = 0; slot < Images.size(); ++slot) {
    const std::string& path = CurrentPOI->images[slot].image;
    const auto keep = [this, slot, path, key = Key](TexturePtr texture) {
      if (key == Key) OnImageArrived(slot, path, std::move(texture));
    };
    ContentController::Instance->retrieveContentImage(this, path, keep, kBytesPerFrame);
  }
  pager_routine_ = StartRoutine(BuildPagerWhenLoaded());
}

// A failed load leaves its slot null but still counts down, or the pager would wait for it
// forever.
void PoiDetailBase::OnImageArrived(size_t slot, const std::string& path, TexturePtr texture) {
  if (!texture) LogError("Failed to load texture::{}", path);
  Images[slot] = std::move(texture);
  --LoadingImagesPending;
}

Routine PoiDetailBase::BuildPagerWhenLoaded() {
  while (LoadingImagesPending > 0) co_await NextFrame();
  FinishIndicator(Loader);
  // The list is passed by value, so the pager code can assign it back to Images without reading
  // from what it overwrites.
  PagerInitialized ? AddAndRemovePagesFromPager(Images) : InitializeImagePager(Images);
  pager_is_current_ = true;
  // The next POI may be waiting for its turn to load already.
  if (IsCurrent(headed_poi_)) ShowPager();
}

void PoiDetailBase::InitializeImagePager(std::vector<TexturePtr> images) {
  Images = std::move(images);
  // Pages are made up to the first null: if the second of three textures is missing, one page is
  // made. With none, no_picture is shown instead.
  const int count = std::ranges::find(Images, nullptr) - Images.begin();
  if (count < std::ssize(Images)) Log("Null Image");
  for (int index = 0; index < count; ++index) AddPage(index);
  no_picture->SetActive(count == 0);
  ImagePager->Pagination->SetActive(count > 1);
  ImagePager->Begin();
  PagerInitialized = true;
}

void PoiDetailBase::AddAndRemovePagesFromPager(std::vector<TexturePtr> images) {
  RemovePages();
  InitializeImagePager(std::move(images));
}

// Adds a page and its dot, which share the index. The picture takes the size of its texture in
// pixels.
void PoiDetailBase::AddPage(int index) {
  Node& page = Clone(*PageTemplate, &ImagePager->node().child(0));
  page.SetName(fmt::format("Page{}", index + 1));
  auto& picture = page.child(0).Require<Image>();
  picture.texture = Images[index];
  picture.rect().SetSize({picture.texture->width(), picture.texture->height()});
  picture.node().Require<Control>().on_click.Add(this, [this, index] { ImageClicked(index); });

  Node& dot = Clone(*PageTabTemplate, ImagePager->Pagination);
  dot.SetName(fmt::format("Toggle{}", index + 1));
  dot.Require<Control>().on_click.Add(this, [this, index] { ImagePager->GoToScreen(index); });
}

void PoiDetailBase::RemovePages() {
  ImagePager->DestroyPages();
  for (Node* dot : ImagePager->Pagination->children()) DestroyImmediate(dot);
}

void PoiDetailBase::ImageClicked(int index) {
  // The index was fixed when the page was made, while LoadImages() may since have resized Images
  // or set its slots to null.
  if (index < 0 || index >= std::ssize(Images) || !Images[index]) return;
  Messenger<TexturePtr>::Broadcast(MessengerMessageType::ImageCloseUp, Images[index]);
  Manager->Open(kCloseUpIndex, Fade, CloseUpScreen::kFade);
  UIScreenManager::GetScreenManager("TabBarPanel")->ToBack();
}

}  // namespace guide
