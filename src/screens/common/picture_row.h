#pragma once

#include "screens/common/parts.h"
#include "ui/kit/kit.h"
#include "ui/loading_indicator.h"

namespace guide {

// A list's rows ask for their pictures this long after one another.
inline constexpr Seconds kPictureStagger = 0.05f;
inline constexpr int kThumbnailBytesPerFrame = 16000;

// A row of a list with a name, and a picture that arrives later.
class PictureRow : public Component {
 public:
  Handle<Text> NameLabel_t;
  Handle<engine::Image> PreviewImage;
  std::vector<Handle<Button>> Buttons;
  Handle<LoadingIndicator> Loader;

  // For layouts: dresses the row's object and binds its parts.
  ListRow Dress(ListRowOptions options = {});

  void SetInteractive(bool interactive);
  void SetSubtitle(std::string text) { subtitle_->SetText(std::move(text)); }
  void ShowLoading();
  // Ends the loading. Without a picture the row shows a neutral placeholder.
  void ShowPicture(TexturePtr picture);

 protected:
  void Awake() override;

 private:
  Handle<Text> subtitle_;
  Handle<Node> placeholder_;
};

// For a list of handles to rows.
void SetRowsInteractive(const auto& rows, bool interactive) {
  for (const auto& row : rows) row->SetInteractive(interactive);
}

}  // namespace guide
