#pragma once

#include "core/guide.h"

// What the steps of the permission flow share.
namespace guide {

class UIScreenManager;

inline constexpr Seconds kStepFade = 0.5f;
// A step on a sheet waits this far below its place, and slides for this long.
inline constexpr Vec2 kSheetAway{0, -300};
inline constexpr Seconds kSheetSlide = 0.3f;

// Lets the content check start. Every way out of the flow does this.
void OpenDownloadGate();
// Tells the visitor that a refused permission can be changed only in the system's settings.
void ShowLocationSettingsDialog();

void BuildPermissionsPanel(UIScreenManager& panel);

}  // namespace guide
