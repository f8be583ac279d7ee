#pragma once

namespace guide {

// Registers the app's own templates, materials, icons and sounds with the current scene.
void RegisterResources();

}  // namespace guide
