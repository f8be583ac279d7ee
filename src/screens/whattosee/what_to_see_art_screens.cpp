/*
 * Registers each of the two close-up screens as its class's Instance before the base class wakes,
 * and adds both to a panel in one call, starting at the detail screen's index.
 */
#include "screens/whattosee/what_to_see_art_screens.h"

#include "screens/detail/close_up_layout.h"

namespace guide {

void WhatToSeeArtDetailScreen::OnAwake() {
  Instance = this;
  ArtDetailScreen::OnAwake();
}

void WhatToSeeArtInfoScreen::OnAwake() {
  Instance = this;
  InfoSheet::OnAwake();
}

std::pair<WhatToSeeArtDetailScreen&, WhatToSeeArtInfoScreen&> BuildWhatToSeeArtScreens(
    UIScreenManager& panel) {
  return AddCloseUpPair<WhatToSeeArtDetailScreen, WhatToSeeArtInfoScreen>(
      panel, WhatToSeeArtDetailScreen::kIndex);
}

}  // namespace guide
