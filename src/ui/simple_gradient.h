#pragma once

#include "core/guide.h"
#include "engine/widgets/graphic.h"

namespace guide {

// Replaces the colour of the graphic on its object with a vertical gradient.
class SimpleGradient : public MeshEffect {
 public:
  explicit SimpleGradient(Color top = kWhite, Color bottom = kBlack)
      : topColor(top), bottomColor(bottom) {}

  Color topColor, bottomColor;

  void ModifyMesh(std::span<OverlayVertex> vertices) override;
};

}  // namespace guide
