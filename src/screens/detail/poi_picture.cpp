/*
 * Loads a POI's picture into a gallery tile and shapes the tile to match. SetToPOI() empties the
 * tile and asks for the picture, Show() takes it in when it arrives, and Fit() works out the size
 * from the measures that OnAttached() saved. Fit() can be called again at any time, as it starts
 * from those measures and not from its last result.
 */
#include "screens/detail/poi_picture.h"

#include "content/content_controller.h"
#include "mylist/my_list_manager.h"

namespace guide {
namespace {

constexpr int kBytesPerFrame = 16000;
// A thumbnail is drawn at most this much larger than its own pixels, so that it stays sharp.
constexpr float kLargestBlowUp = 1.25f;

}  // namespace

void UITourPOIPicture::OnAttached() {
  MyImage = node().Require<Image>();
  Layout = node().Require<LayoutElement>();
  // Saved here because Fit() overwrites both sizes; shrinking the result of an earlier call would
  // make the tile ever smaller.
  OriginalMin = Layout->settings().min;
  OriginalPreferred = Layout->settings().preferred;
  TargetAR = OriginalMin.x / OriginalMin.y;
}

void UITourPOIPicture::SetToPOI(PoiPtr POI) {
  PointOfInterest = POI;
  MyImage->texture = MyTexture = nullptr;
  FinishIndicator(Loader);
  if (!POI || POI->images.empty()) return;
  Loader = LoadingIndicatorScreen::Instance->CreateIndicator(MyImage->rect());
  const auto show = [this, POI](TexturePtr texture) {
    // The tile may have been given another POI while this picture was loading; the spinner then
    // belongs to the newer request.
    if (POI != PointOfInterest) return;
    FinishIndicator(Loader);
    if (!texture) return LogError("Could not load image::{}", POI->FirstImagePath());
    Show(std::move(texture));
  };
  ContentController& content = *ContentController::Instance;
  if (whole_picture) {
    return content.retrieveContentImage(this, POI->FirstImagePath(), show, kBytesPerFrame);
  }
  content.retrieveContentImageThumbnail(this, POI->FirstImagePath(), show, kBytesPerFrame);
}

void UITourPOIPicture::Show(TexturePtr texture) {
  MyImage->texture = MyTexture = std::move(texture);
  Fit();
}

float UITourPOIPicture::SharpHeight() const {
  if (!MyTexture) return kInfinity;
  // A texture 240 pixels high at a world scale of 2 gives 1.25 * 240 / 2 = 150.
  return kLargestBlowUp * MyTexture->height() / node().world_scale().y;
}

void UITourPOIPicture::Fit() {
  // A work without pictures keeps its placeholder, at the height its gallery gives the others.
  const bool without_pictures = PointOfInterest && PointOfInterest->images.empty();
  if (!MyTexture && !without_pictures) return;
  const float aspect = MyTexture ? MyTexture->aspect() : TargetAR;
  const auto shaped = [&](Vec2 size) {
    // Keeps the side that limits the picture. In 160 x 120, a 2:1 picture becomes 160 x 80 and a
    // square one 120 x 120.
    return aspect > TargetAR ? Vec2(size.x, size.x / aspect) : Vec2(size.y * aspect, size.y);
  };
  const float highest = std::min(max_height, SharpHeight());
  // Shrinks both sides alike and never enlarges: 120 x 120 under a limit of 90 becomes 90 x 90.
  const auto limited = [&](Vec2 size) { return size * std::min(1.0f, highest / size.y); };
  Layout->Edit().min = limited(shaped(OriginalMin));
  Layout->Edit().preferred = limited(shaped(OriginalPreferred));
  if (auto* fitter = node().Get<AspectFitter>(); fitter && MyTexture)
    fitter->Edit().aspect = aspect;
}

void UITourPOIPicture::ToggleMyList() { MyListManager::Instance->Toggle(PointOfInterest); }

View PoiPicture(View tile, Vec2 size) {
  // The sizes must be set before the component is added below, as OnAttached() reads them.
  const View picture = tile.Picture().Size(size.x, size.y).MinWidth(size.x).MinHeight(size.y);
  picture.Corners(6).Get<Image>().placeholder = kWash;
  return picture.With<UITourPOIPicture>();
}

}  // namespace guide
