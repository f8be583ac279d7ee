#pragma once

#include <set>
#include <string>

#include "common/dice.h"
#include "paint/canvas.h"

namespace sample {

// What to paint. Each style gives the colours and the features its own meanings.
struct Recipe {
  std::string style;
  float shape = 1;  // width over height
  std::vector<Color> colors;
  std::set<std::string> features;
  std::string caption;

  bool Has(const std::string& feature) const { return features.contains(feature); }
  Color ColorOr(size_t index, Color fallback) const {
    return index < colors.size() ? colors[index] : fallback;
  }
};

// The same `seed` gives the same picture at any size. An unknown style throws.
Canvas PaintPicture(const Recipe& recipe, const std::string& seed, int long_side);

// The styles. Each fills a canvas that is 100 high, with x = 0 at its middle.
using Painter = void(Canvas&, Dice&, const Recipe&);
Painter PaintLandscape, PaintSeascape, PaintLilies;
Painter PaintStillLife, PaintBotanical, PaintSilhouette;
Painter PaintVessel, PaintDish, PaintSculpture;
Painter PaintCarpet, PaintQuilt, PaintTapestry;
Painter PaintFields, PaintWheels, PaintStrata;

}  // namespace sample
