/*
 * Registers each screen's Instance before its base class wakes, and adds the close-up and its
 * information sheet to the panel as a pair, starting at index 3.
 */
#include "screens/directory/directory_art_screens.h"

#include "screens/detail/close_up_layout.h"

namespace guide {

void DirectoryArtDetailScreen::OnAwake() {
  Instance = this;
  ArtDetailScreen::OnAwake();
}

void DirectoryArtInfoScreen::OnAwake() {
  Instance = this;
  InfoSheet::OnAwake();
}

std::pair<DirectoryArtDetailScreen&, DirectoryArtInfoScreen&> BuildDirectoryArtScreens(
    UIScreenManager& panel) {
  return AddCloseUpPair<DirectoryArtDetailScreen, DirectoryArtInfoScreen>(
      panel, DirectoryArtDetailScreen::kIndex);
}

}  // namespace guide
