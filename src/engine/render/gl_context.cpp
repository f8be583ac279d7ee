/*
 * Opens an OpenGL ES 3.0 context through SDL and keeps SDL's types inside Native, so the header
 * needs none of them. Both constructors end in Native's: one asks for the "offscreen" driver and a
 * hidden window, the other leaves the driver to SDL and gives a resizable window. The sizes,
 * Present and SetTitle then act on that window.
 */
#include "engine/render/gl_context.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

struct GlContext::Native {
  // The hints come before SDL_InitSubSystem, which reads them as it picks a driver, and the
  // attributes before the window and context that are made from them.
  Native(const char* video_driver, const std::string& title, glm::ivec2 size, Uint32 flags) {
    if (video_driver)
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, video_driver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without a window nobody reads the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, video_driver ? "1" : "0");
    Check(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, SDL_WINDOW_OPENGL | flags));
    Check(window != nullptr);
    context.reset(SDL_GL_CreateContext(window.get()));
    Check(context != nullptr);
  }

  static void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error(std::string("no OpenGL ES 3.0: ") + SDL_GetError());
  }

  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  // Declared after the window, so it is destroyed first, while its window still exists.
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

GlContext::GlContext()
    : native_(std::make_unique<Native>("offscreen", "", glm::ivec2(16), SDL_WINDOW_HIDDEN)) {}

GlContext::GlContext(const std::string& title, glm::ivec2 size)
    : native_(std::make_unique<Native>(nullptr, title, size,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  // Applies to the current context, so it must follow Native's constructor.
  SDL_GL_SetSwapInterval(1);
}

// Defined here because unique_ptr can delete Native only where it is a complete type.
GlContext::~GlContext() = default;

glm::ivec2 GlContext::drawable_size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native_->window.get(), &size.x, &size.y);
  return size;
}

glm::ivec2 GlContext::window_size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(native_->window.get(), &size.x, &size.y);
  return size;
}

void GlContext::Present() { SDL_GL_SwapWindow(native_->window.get()); }

void GlContext::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(native_->window.get(), title.c_str());
}

}  // namespace engine
