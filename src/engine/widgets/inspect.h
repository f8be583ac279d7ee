#pragma once

#include <string>
#include <vector>

#include "engine/scene/math.h"

// What a visitor has before them: active, not transparent, inside the view and its clip, and not
// covered by something opaque or a modal backdrop. Lists run back to front.
namespace engine {

struct Sighting {
  // A text without its markup, or the name of a control's object.
  std::string name;
  // In pixels from the bottom left; a tap there reaches it.
  Vec2 position{0};
  // False while a tap would be ignored, as during a screen's transition.
  bool interactable = true;
};

// Each link is listed once more by itself, after the text that holds it.
std::vector<Sighting> TextsOnScreen();
std::vector<Sighting> ControlsOnScreen();

// Whether widgets hide what is drawn beneath them at a pixel.
bool IsCoveredByWidgets(Vec2 pixel);

}  // namespace engine
