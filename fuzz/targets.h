#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One kind of data from outside.
struct Target {
  std::string_view name;
  // Takes the data as the app would. It may refuse it, and must do nothing worse.
  void (*take)(std::string_view data);
  std::vector<std::string> (*examples)();
};

const Target* FindTarget(std::string_view name);

}  // namespace fuzz
