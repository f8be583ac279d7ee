// Starts the app as the window does, draws its first frame, and says so on standard output.

#include <GLES3/gl3.h>

#include "host/session.h"

int main() {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  const engine::Vec2 size = host::ScreenOf(host::DeviceKind::kPhone).size();
  host::Session session({});
  session.UseContext(std::make_unique<engine::GlContext>("", size));
  session.Step(0);
  session.renderer().DrawToWindow({{0, 0}, size});
  glFinish();
  std::puts("drawn");
  std::fflush(stdout);
}
