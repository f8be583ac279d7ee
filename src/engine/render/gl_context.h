#pragma once

#include <memory>
#include <string>

#include "engine/scene/math.h"

namespace engine {

// An OpenGL ES 3.0 context, current for as long as it lives. Throws when none is to be had.
class GlContext {
 public:
  // Without a display.
  GlContext();
  // In a window that can be resized.
  GlContext(const std::string& title, glm::ivec2 size);
  ~GlContext();

  // In pixels, and in the units of the window's mouse events.
  glm::ivec2 drawable_size() const;
  glm::ivec2 window_size() const;
  void Present();
  void SetTitle(const std::string& title);

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace engine
