#pragma once

#include "ui/ui_screen_manager.h"

namespace guide {

// The screens of "MainMapPanel".
inline constexpr int kAudioDetailIndex = 0;
inline constexpr int kTrackSheetIndex = 1;
inline constexpr int kCloseUpIndex = 2;  // its information sheet is the next
inline constexpr int kTranscriptsIndex = 4;
inline constexpr int kTextDetailIndex = 5;

void BuildDetailPanel(UIScreenManager& panel);

// A tablet's shape, which leaves less height at the canvas's fixed width.
inline bool IsWideScreen() {
  constexpr float kWideAspect = 0.7f;
  return Screen().size().x / Screen().size().y >= kWideAspect;
}

}  // namespace guide
