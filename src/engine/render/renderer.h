#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gl_context.h"

namespace engine {

// Draws the current scene: its cameras in order, then the widgets. It must not outlive its context.
class Renderer {
 public:
  explicit Renderer(GlContext& context);
  ~Renderer();

  // Into that part of the window, in pixels from its bottom left.
  void DrawToWindow(const Box2& viewport);
  // At the size of the device's screen.
  Bitmap Capture();
  // Of the last frame drawn.
  int draw_calls() const;

 private:
  class Pipeline;
  GlContext& context_;
  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace engine
