// Starts the app as the window does, with the venue loading while the window opens, draws its
// first frame, and says so on standard output.

#include <GLES3/gl3.h>

#include <future>

#include "host/session.h"

int main() {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  const engine::Vec2 size = host::ScreenOf(host::DeviceKind::kPhone).size();
  auto loading = std::async(std::launch::async,
                            [] { return std::make_unique<host::Session>(host::Options{}); });
  auto opened = std::make_unique<engine::GlContext>("", size);
  const std::unique_ptr<host::Session> session = loading.get();
  session->UseContext(std::move(opened));
  session->Step(0);
  session->renderer().DrawToWindow({{0, 0}, size});
  glFinish();
  std::puts("drawn");
  std::fflush(stdout);
}
