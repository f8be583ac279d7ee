#pragma once

#include <span>

#include "engine/widgets/widget.h"

namespace engine {

class Painter;
struct OverlayVertex;

// A widget that draws something. Disabling it hides it but not its children.
class Graphic : public SizedWidget {
 public:
  Color color = kWhite;
  // Both multiply the colour: the first belongs to a control, the second to CrossFadeAlpha.
  Color tint = kWhite;
  float fade_alpha = 1;
  // Whether it keeps touches from what lies beneath.
  bool takes_touches = false;

  // Tweens fade_alpha evenly, taking over from an earlier fade; at once for a duration of 0.
  void CrossFadeAlpha(float target, Seconds duration);
  // Tweens the colour, taking over from an earlier such tween.
  Tween FadeColor(Color target, Seconds duration);
  float opacity() const { return color.a * tint.a * fade_alpha; }

  bool StopsTouch(Vec2) const override { return takes_touches; }
  virtual void Paint(Painter& painter) = 0;
};

// Rewrites the vertices of the graphic on its object whenever that is drawn.
class MeshEffect : public Widget {
 public:
  virtual void ModifyMesh(std::span<OverlayVertex> vertices) = 0;
};

}  // namespace engine
