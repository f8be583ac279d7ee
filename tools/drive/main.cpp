/*
 * Runs one session of the guide by commands, either from a script, where a failed command ends the
 * run with status 1, or from standard input, where failures are answered and the run goes on.
 */
#include <fstream>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) {
  const auto parsed = host::ParseOptions(
      argc, argv,
      "Runs the visitor guide without a display, by commands from SCRIPT or standard input.",
      drive::Driver::kHelp);
  // An int in place of options is the exit status, and no session is started.
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const host::Options& options = std::get<host::Options>(parsed);

  try {
    host::Session session(options);
    drive::Driver driver(session);
    if (options.script.empty()) {
      driver.Play(std::cin, std::cout, false);
      return 0;
    }
    std::ifstream script(options.script);
    return driver.Play(script, std::cout, true) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return host::kUnusable;
  }
}
