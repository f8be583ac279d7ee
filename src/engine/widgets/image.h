#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/graphic.h"

namespace engine {

// A picture, an icon or, with neither, a box of plain colour. A picture wins over an icon.
class Image : public Graphic {
 public:
  enum class Fit { kStretch, kInside, kCover };
  // As a corner radius, it makes a disc or a capsule.
  static constexpr float kRound = 1e4f;

  explicit Image(Color fill = kWhite) {
    color = fill;
    takes_touches = true;
  }

  TexturePtr texture;
  // If set, the box has this colour while there is no picture.
  std::optional<Color> placeholder;
  Fit fit = Fit::kStretch;
  // What stays in view when covering: (0, 0) is the picture's lower left, (1, 1) its upper right.
  Vec2 focus{0.5f};
  float corner_radius = 0;
  // Rounds only the upper corners.
  bool square_bottom = false;
  // Above 0, only a rim this wide is drawn.
  float outline = 0;
  // Above 0, it casts a soft shadow about this wide.
  float shadow = 0;

  // An icon of the icon font, such as "chevron_left", as large as fits; "" for none.
  void SetIcon(std::string_view name);
  // Whether it paints all of its rectangle, corners aside.
  bool IsSolid() const;

  void Paint(Painter& painter) override;

 private:
  std::optional<uint32_t> icon_;
};

}  // namespace engine
