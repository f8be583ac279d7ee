#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace engine {

// What the app ships with, by type and path. Each is made on first use and then shared.
class Resources {
 public:
  template <class T>
  static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    Scene::System<Shelf<T>>().entries[std::move(path)] = {std::move(make), nullptr};
  }
  static void RegisterTemplate(std::string path, Template build) {
    Register<Template>(std::move(path), [build] { return std::make_shared<Template>(build); });
  }
  // `find` is asked for the paths that nothing is registered under, and may answer none.
  template <class T>
  static void SetFallback(std::function<std::shared_ptr<T>(std::string_view path)> find) {
    Scene::System<Shelf<T>>().fallback = std::move(find);
  }

  // None when there is no such resource. Text resources have the type std::string.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    auto& shelf = Scene::System<Shelf<T>>();
    const auto found = shelf.entries.find(path);
    if (found == shelf.entries.end()) return shelf.fallback ? shelf.fallback(path) : nullptr;
    auto& [make, made] = found->second;
    if (!made) made = make();
    return made;
  }

 private:
  template <class T>
  struct Shelf : SceneSystem {
    using Entry = std::pair<std::function<std::shared_ptr<T>()>, std::shared_ptr<T>>;
    std::map<std::string, Entry, std::less<>> entries;
    std::function<std::shared_ptr<T>(std::string_view)> fallback;
  };
};

}  // namespace engine
