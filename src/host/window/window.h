#pragma once

#include "host/window/device_keys.h"
#include "host/window/mouse_fingers.h"

union SDL_Event;

namespace host {

// The desktop window that stands in for the device: its screen, its speaker and its browser.
class Window {
 public:
  // The window, of a size that suits the device and the display. It may be opened while the
  // session is still being made on another thread: each takes a while.
  static std::unique_ptr<engine::GlContext> Open(DeviceKind device);
  Window(Session& session, std::unique_ptr<engine::GlContext> opened);
  ~Window();

  // Takes the mouse and keys, and draws. False once the window is closed or the app has quit.
  bool Refresh(engine::Seconds elapsed);
  // Runs the app in real time until then.
  void Run();

 private:
  void OpenSpeaker();
  void Handle(const SDL_Event& event);
  void HandleKey(const std::string& key, bool down, bool repeated);
  engine::Box2 Viewport() const;
  engine::Vec2 ToDevice(int x, int y) const;

  Session& session_;
  // Owned by the session.
  engine::GlContext* context_ = nullptr;
  MouseFingers fingers_;
  DeviceKeys keys_;
  uint32_t speaker_ = 0;
  bool closed_ = false;
};

}  // namespace host
