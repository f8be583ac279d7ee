/*
 * Runs the app in a window: the options are parsed, the session and the window are made in
 * parallel, a script is played if there is one, and then window.Run takes over.
 */
#include <fstream>
#include <future>
#include <iostream>

#include "drive/driver.h"
#include "host/window/window.h"

int main(int argc, char** argv) {
  auto parsed = host::ParseOptions(
      argc, argv, "The visitor guide, in a window that stands in for a phone or tablet.",
      host::DeviceKeys::kHelp);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  host::Options& options = std::get<host::Options>(parsed);
  if (options.data.empty()) options.data = host::SampleFolder().parent_path() / "data";

  try {
    // Loading the venue and opening the window each take a while, so they are done side by side.
    auto loading = std::async(std::launch::async,
                              [&options] { return std::make_unique<host::Session>(options); });
    // Should this throw, the future's destructor still waits for the loading thread, so `options`
    // outlives its use there.
    std::unique_ptr<engine::GlContext> opened = host::Window::Open(options.device);
    const std::unique_ptr<host::Session> session = loading.get();
    host::Window window(*session, std::move(opened));
    if (!options.script.empty()) {
      std::ifstream script(options.script);
      drive::Driver driver(*session);
      driver.after_frame = [&window] { return window.Refresh(drive::kFrame); };
      if (!driver.Play(script, std::cout, true)) return 1;
    }
    // Set after the script, so that by default the requests made during it answer themselves.
    session->device().prompt_for_permission = true;
    window.Run();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return host::kUnusable;
  }
}
