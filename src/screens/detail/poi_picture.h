#pragma once

#include "ui/kit/view.h"
#include "ui/loading_indicator.h"

namespace guide {

// A POI's thumbnail in a gallery. It takes the picture's shape within the size that it was given.
class UITourPOIPicture : public Component {
 public:
  Handle<LayoutElement> Layout;
  Handle<Image> MyImage;
  float TargetAR = 1;
  Vec2 OriginalMin{0}, OriginalPreferred{0};
  TexturePtr MyTexture;
  PoiPtr PointOfInterest;
  Handle<LoadingIndicator> Loader;
  // In canvas units; a gallery lowers it for a work without a picture, to its others' height.
  float max_height = kInfinity;
  // Reads the picture itself rather than its thumbnail.
  bool whole_picture = false;

  // None, or a POI without pictures, leaves the placeholder.
  void SetToPOI(PoiPtr POI);
  Handle<Image> GetImage() const { return MyImage; }
  void ToggleMyList();
  // The most height at which the thumbnail still looks sharp; endless before it has arrived.
  float SharpHeight() const;
  // Sizes the picture again, after max_height has changed.
  void Fit();

 protected:
  void OnAttached() override;

 private:
  void Show(TexturePtr texture);
};

// Adds a UITourPOIPicture of at most this size to a tile, which must be a row or a column.
View PoiPicture(View tile, Vec2 size);

}  // namespace guide
