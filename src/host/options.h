#pragma once

#include <variant>

#include "app/scenes.h"
#include "host/device_kind.h"

namespace host {

// Where the build left the sample: beside the programs.
engine::Path SampleFolder();

// What the window and the driver are started with.
struct Options {
  engine::Path venue = SampleFolder() / "venue";
  // Empty for a new temporary folder.
  engine::Path data;
  DeviceKind device = DeviceKind::kPhone;
  guide::SceneKind scene = guide::SceneKind::kMap;
  // The wall clock at the start; without one, the real time.
  std::optional<engine::WallTime> now;
  uint32_t seed = 1;
  guide::Venue::Overrides overrides;
  engine::Path script;
};

// The exit status of a program that was started wrongly or with a venue that cannot be loaded.
inline constexpr int kUnusable = 2;

// The options, or the exit status after help or an error has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv, const std::string& about,
                                        const std::string& footer);

}  // namespace host
