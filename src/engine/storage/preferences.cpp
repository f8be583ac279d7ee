/*
 * Keeps the numbers in a map that is filled from the file on a scene's first use and written back
 * whole after a change. The map lives in a scene system, so calls rely on a current scene, and the
 * next scene reads the file again.
 */
#include "engine/storage/preferences.h"

#include "engine/bridge/device.h"
#include "engine/storage/files.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

// The values, and their file of "key=value" lines.
struct Store : SceneSystem {
  Store() {
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
      // The last equals sign splits the line, since a key may contain one but a number cannot:
      // a=b=3 is key a=b with value 3. Lines that do not fit are skipped.
      const size_t equals = line.rfind('=');
      if (equals == line.npos) continue;
      if (const auto value = ParseNumber<int>(line.substr(equals + 1))) {
        values[line.substr(0, equals)] = *value;
      }
    }
  }

  void Save() const {
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
    try {
      WriteFileAtomically(file, text);
    } catch (const std::runtime_error& error) {
      LogError("Cannot save the preferences: {}", error.what());
    }
  }

  const Path file = Device::Get().DataFolder() / "preferences.txt";
  std::map<std::string, int> values;
};

Store& TheStore() { return Scene::System<Store>(); }

}  // namespace

bool Preferences::HasKey(const std::string& key) { return TheStore().values.contains(key); }

int Preferences::GetInt(const std::string& key, int absent) {
  return HasKey(key) ? TheStore().values.at(key) : absent;
}

void Preferences::SetInt(const std::string& key, int value) {
  TheStore().values[key] = value;
  TheStore().Save();
}

void Preferences::DeleteKey(const std::string& key) {
  if (TheStore().values.erase(key) > 0) TheStore().Save();
}

}  // namespace engine
