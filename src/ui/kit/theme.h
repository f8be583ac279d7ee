#pragma once

#include "core/guide.h"
#include "engine/widgets/graphic.h"

namespace guide {

// The accent colour: the venue's own at first, then the guide's.
class Theme : public SceneSystem {
 public:
  static Theme& Get() { return Scene::System<Theme>(); }

  Color color() const;
  void Set(Color color);
  // Gives the graphic the colour at that opacity, now and at every change.
  void Apply(Graphic& graphic, float alpha = 1);

 private:
  std::optional<Color> color_;
  Event<> changed_;
};

}  // namespace guide
