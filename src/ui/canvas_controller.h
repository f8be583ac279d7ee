#pragma once

#include "core/guide.h"
#include "engine/widgets/canvas.h"
#include "model/guide_records.h"

namespace guide {

// Keeps the canvas on its object hidden until the first guide arrives.
class CanvasController : public Component {
 public:
  static inline Handle<Canvas> MyCanvas;

  static void SetMobileInterface(const GuidePtr& /*MI*/) {
    if (MyCanvas) MyCanvas->SetEnabled(true);
  }

 protected:
  void Awake() override {
    MyCanvas = node().Require<Canvas>();
    MyCanvas->SetEnabled(false);
  }
};

}  // namespace guide
