#pragma once

#include "screens/detail/info_sheet.h"

namespace guide {

void LayOutCloseUp(CloseUpScreen& screen);
// With a notice for a picture that cannot be had.
void LayOutCloseUp(ArtDetailScreen& screen);
void LayOutInfoSheet(InfoSheet& sheet);

// Adds a close-up at `index` and its sheet after it, over the screens that the panel has so far.
template <class CloseUpType, class SheetType>
std::pair<CloseUpType&, SheetType&> AddCloseUpPair(UIScreenManager& panel, int index) {
  auto& close_up = panel.AddScreen<CloseUpType>(index, "CloseUp");
  LayOutCloseUp(close_up);
  auto& sheet = panel.AddScreen<SheetType>(index + 1, "InfoSheet");
  LayOutInfoSheet(sheet);
  return {close_up, sheet};
}

}  // namespace guide
