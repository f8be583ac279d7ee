#pragma once

#include "screens/detail/info_sheet.h"

namespace guide {

// The close-up of a tile on a zone's page.
class WhatToSeeArtDetailScreen : public ArtDetailScreen {
 public:
  static constexpr int kIndex = 2;
  static inline Handle<WhatToSeeArtDetailScreen> Instance;

  void OnAwake() override;
};

// Its information sheet.
class WhatToSeeArtInfoScreen : public PromptInfoSheet {
 public:
  static constexpr int kIndex = WhatToSeeArtDetailScreen::kIndex + 1;
  static inline Handle<WhatToSeeArtInfoScreen> Instance;

  void OnAwake() override;
};

// Adds the two over the screens that the panel has so far.
std::pair<WhatToSeeArtDetailScreen&, WhatToSeeArtInfoScreen&> BuildWhatToSeeArtScreens(
    UIScreenManager& panel);

}  // namespace guide
