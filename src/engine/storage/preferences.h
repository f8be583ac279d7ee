#pragma once

#include <string>

namespace engine {

// Whole numbers kept by name in the data folder, from one run to the next. A change is saved at
// once; one that cannot be saved is logged and holds for this run.
struct Preferences {
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int absent = 0);
  static void SetInt(const std::string& key, int value);
  static void DeleteKey(const std::string& key);
};

}  // namespace engine
