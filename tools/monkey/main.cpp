/*
 * Runs the app under random handling once for each seed and counts the runs that went wrong. Each
 * run gets its own session and monkey, with options worked out from the seed. An exception from
 * the actions or from the final map check makes the run a failure, which leaves a record to play
 * again. The exit status after the runs is 0 only when none failed.
 */
#include <CLI/CLI.hpp>

#include "monkey/monkey.h"

namespace {

// The seed also decides some of the venue's settings, and the device unless it is given.
host::Options OptionsFor(uint32_t seed, std::optional<host::DeviceKind> device) {
  // The divisors share no factor, so the settings combine as seeds go up: 15 gives a tablet with
  // the fake location, 7 a phone with REQUIRES_WIFI, 1 a phone with no overrides.
  const host::DeviceKind by_seed =
      seed % 3 == 0 ? host::DeviceKind::kTablet : host::DeviceKind::kPhone;
  host::Options options{.device = device.value_or(by_seed), .seed = seed};
  if (seed % 5 == 0) options.overrides["UseFakeLocationInProduction"] = "true";
  if (seed % 7 == 0) options.overrides["REQUIRES_WIFI"] = "true";
  if (seed % 11 == 0) options.overrides["REQUIRES_BLE"] = "true";
  return options;
}

bool Survives(uint32_t seed, int actions, std::optional<host::DeviceKind> device) {
  const host::Options options = OptionsFor(seed, device);
  host::Session session(options);
  monkey::Monkey monkey(session, seed);
  try {
    for (int i = 0; i < actions; ++i) monkey.Act();
    monkey.CheckTheMapStillWorks();
    return true;
  } catch (const std::exception& error) {
    // The device may have come from the command line and not from the seed, so it is spelled out,
    // as are the overrides.
    std::string flags =
        fmt::format("--seed {} --device {}", seed,
                    options.device == host::DeviceKind::kTablet ? "tablet" : "phone");
    for (const auto& [key, value] : options.overrides)
      flags += fmt::format(" --set {}={}", key, value);
    const engine::Path record = std::filesystem::absolute(fmt::format("monkey-{}.drive", seed));
    engine::WriteFileAtomically(record, monkey.record());
    fmt::print("seed {}: {}\n  again: drive {} {}\n", seed, error.what(), flags, record.string());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t first_seed = 1;
  int runs = 1, actions = 500;
  CLI::App parser("Handles the app roughly, and then checks that its map can still be used.");
  parser.add_option("--seed", first_seed, "The first run's seed; each further run takes the next");
  parser.add_option("--runs", runs);
  parser.add_option("--actions", actions, "Per run");
  std::optional<std::string> device_name;
  parser.add_option("--device", device_name, "phone or tablet; without it the seed chooses")
      ->check(CLI::IsMember({"phone", "tablet"}));
  CLI11_PARSE(parser, argc, argv);

  std::optional<host::DeviceKind> device;
  if (device_name)
    device = *device_name == "tablet" ? host::DeviceKind::kTablet : host::DeviceKind::kPhone;
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  int failures = 0;
  // With --seed 10 and --runs 3 the seeds are 10, 11 and 12.
  for (int run = 0; run < runs; ++run) failures += !Survives(first_seed + run, actions, device);
  fmt::print("{} runs of {} actions, {} went wrong\n", runs, actions, failures);
  return failures == 0 ? 0 : 1;
}
