/*
 * Turns the command line into Options. Folders, seed and script are written straight into the
 * struct, while device, scene, time and overrides arrive as strings that are checked or parsed
 * first. Help and errors leave as an exit status instead.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>

#include "engine/text/dates.h"

namespace host {

engine::Path SampleFolder() {
  // The link names the running program, so the sample is found from whatever working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sample";
}

std::variant<Options, int> ParseOptions(int argc, char** argv, const std::string& about,
                                        const std::string& footer) {
  Options options;
  std::string device = "phone";
  std::string scene = "map";
  const std::map<std::string, guide::SceneKind> scenes = {
      {"map", guide::SceneKind::kMap},
      {"testbed", guide::SceneKind::kTestBed},
      {"calendar", guide::SceneKind::kCalendar}};
  CLI::App parser(about);
  parser.footer(footer);
  parser.add_option("--venue", options.venue, "The venue's folder (default: the sample)")
      ->type_name("DIR");
  parser.add_option("--data", options.data, "Where the app keeps its content and settings")
      ->type_name("DIR");
  parser.add_option("--device", device, "The device to stand in for")
      ->check(CLI::IsMember({"phone", "tablet"}));
  parser.add_option("--scene", scene, "The guide (map), or one of the scenes for development")
      ->check(CLI::IsMember(scenes));
  parser.add_option("--seed", options.seed, "Seeds the app's random numbers");
  const auto set_clock = [&options](const std::string& text) {
    options.now = engine::ParseDateTime(text);
    if (!options.now)
      throw CLI::ValidationError("--now", "expected a time like 2026-12-26T15:00:00Z");
  };
  parser.add_option_function<std::string>("--now", set_clock, "The device's time at the start")
      ->type_name("TIME");
  const auto override_key = [&options](const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == text.npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
    // Splits at the first equals sign: "a=b=c" sets "a" to "b=c". A repeated key keeps its last
    // value.
    options.overrides[text.substr(0, equals)] = text.substr(equals + 1);
  };
  // trigger_on_parse hands over each --set as it is met; without it, a second one would be an
  // error.
  parser
      .add_option_function<std::string>("--set", override_key,
                                        "Overrides a key of venue.json; may be repeated")
      ->type_name("KEY=VALUE")
      ->trigger_on_parse();
  parser.add_option("SCRIPT", options.script, "Commands to play")->check(CLI::ExistingFile);

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help or the error. It gives 0 for help, and its various error codes all
    // become kUnusable.
    return parser.exit(error) == 0 ? 0 : kUnusable;
  }
  if (device == "tablet") options.device = DeviceKind::kTablet;
  // The key is there: IsMember admits only keys of this map, and the default is one.
  options.scene = scenes.at(scene);
  return options;
}

}  // namespace host
