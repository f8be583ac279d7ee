#pragma once

#include "screens/detail/info_sheet.h"

namespace guide {

// The close-up of a tile on the Directory's POI page.
class DirectoryArtDetailScreen : public ArtDetailScreen {
 public:
  static constexpr int kIndex = 3;
  static inline Handle<DirectoryArtDetailScreen> Instance;

  void OnAwake() override;
};

// Its information sheet.
class DirectoryArtInfoScreen : public InfoSheet {
 public:
  static constexpr int kIndex = DirectoryArtDetailScreen::kIndex + 1;
  static inline Handle<DirectoryArtInfoScreen> Instance;
  Handle<Text>& TitleContentLabel_T = TitleContentLabel_t;
  Handle<Text>& DateContentLabel_T = DateContentLabel_t;
  Handle<Text>& MediaContentLabel_T = MediaContentLabel_t;
  Handle<Text>& SizeContentLabel_T = SizeContentLabel_t;
  Handle<Text>& NationalityContentLabel_T = NationalityContentLabel_t;
  Handle<Text>& CreditContentLabel_T = CreditContentLabel_t;
  Handle<Text>& AccessionNumberContentLabel_T = AccessionNumberContentLabel_t;
  Handle<Text>& CopyrightContentLabel_T = CopyrightContentLabel_t;

  void OnAwake() override;
};

// Adds the two over the screens that the panel has so far.
std::pair<DirectoryArtDetailScreen&, DirectoryArtInfoScreen&> BuildDirectoryArtScreens(
    UIScreenManager& panel);

}  // namespace guide
