/*
 * Runs a list row whose picture arrives later, from the loading indicator to the picture or its
 * placeholder. Dress must come first, since the other steps use the handles it binds.
 */
#include "screens/common/picture_row.h"

namespace guide {

ListRow PictureRow::Dress(ListRowOptions options) {
  const ListRow parts = AsListRow(View(*this).Named("OnClick"), options);
  parts.title.Bind(NameLabel_t);
  parts.subtitle.Bind(subtitle_);
  parts.thumbnail.Bind(PreviewImage).Icon("image", kIconSize, kFaint).Hidden().Bind(placeholder_);
  return parts;
}

void PictureRow::Awake() {
  // Buttons added to the row after this are not gathered.
  for (Button* button : node().GetAllInChildren<Button>()) Buttons.emplace_back(button);
}

void PictureRow::SetInteractive(bool interactive) {
  for (const auto& button : Buttons) button->SetInteractable(interactive);
}

void PictureRow::ShowLoading() {
  // Loader holds one indicator, so a former one is ended before it is replaced.
  FinishIndicator(Loader);
  Loader = LoadingIndicatorScreen::Instance->CreateIndicator(PreviewImage->rect());
}

void PictureRow::ShowPicture(TexturePtr picture) {
  FinishIndicator(Loader);
  placeholder_->SetActive(!picture);
  PreviewImage->texture = std::move(picture);
}

}  // namespace guide
