/*
 * Looks up a recipe's style in a table of painters and runs the match on a new canvas, with dice
 * seeded by `seed`. The house is handled before the lookup, since its painter takes neither dice
 * nor recipe and needs a different view.
 */
#include "art/styles.h"

#include <map>

#include "paint/architecture.h"

namespace sample {

Canvas PaintPicture(const Recipe& recipe, const std::string& seed, int long_side) {
  static const std::map<std::string, Painter*> kStyles{
      {"landscape", PaintLandscape}, {"seascape", PaintSeascape},
      {"lilies", PaintLilies},       {"still_life", PaintStillLife},
      {"botanical", PaintBotanical}, {"silhouette", PaintSilhouette},
      {"vessel", PaintVessel},       {"dish", PaintDish},
      {"sculpture", PaintSculpture}, {"carpet", PaintCarpet},
      {"quilt", PaintQuilt},         {"tapestry", PaintTapestry},
      {"fields", PaintFields},       {"wheels", PaintWheels},
      {"strata", PaintStrata}};
  if (recipe.style == "house") {
    // Keeps at least 88 in view on either side: shape 0.5 gives a half height of 176 and so a half
    // width of 88.
    const float half_height = std::max(92.0f, 88 / recipe.shape);
    Canvas canvas(Rect::Around({0, -56}, Vec2(recipe.shape, 1) * half_height), long_side);
    PaintHouseFront(canvas);
    return canvas;
  }
  if (!kStyles.contains(recipe.style)) throw std::runtime_error("unknown style " + recipe.style);
  Canvas canvas(Rect::Around({0, 50}, {50 * recipe.shape, 50}), long_side);
  Dice dice(seed);
  kStyles.at(recipe.style)(canvas, dice, recipe);
  return canvas;
}

}  // namespace sample
