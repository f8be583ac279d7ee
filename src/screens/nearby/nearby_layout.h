#pragma once

namespace guide {

class UIScreenManager;

// How far the cards and buttons over the map keep from its sides.
inline constexpr float kMapCardMargin = 12;

void BuildZoneCarousel(UIScreenManager& panel);
void BuildNearbyStrip(UIScreenManager& panel);

}  // namespace guide
