#pragma once

#include <any>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Calls into the platform's plugins by class and method name, and their replies.
namespace engine {

class PluginObject;
using PluginObjectPtr = std::shared_ptr<PluginObject>;
using PluginValue =
    std::variant<std::monostate, bool, int, double, std::string, std::vector<int>, PluginObjectPtr>;
using PluginArguments = std::vector<PluginValue>;

// The host's side of a platform object, or of a class with its static members.
class PluginObject {
 public:
  static constexpr char kConstructor[] = "<init>";

  virtual ~PluginObject() = default;
  // A field is read like a method without arguments. An unknown name throws.
  virtual PluginValue Invoke(std::string_view member, const PluginArguments& arguments) = 0;
};

// The app's side. Where the host has no such class, calls do nothing and give false, 0 or none.
class Plugin {
 public:
  Plugin() = default;
  explicit Plugin(PluginObjectPtr object) : object_(std::move(object)) {}

  static Plugin Class(std::string_view name);
  static Plugin CurrentActivity();

  explicit operator bool() const { return object_ != nullptr; }

  // `Result` is void, Plugin or one of PluginValue's types.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... arguments) const {
    if (!object_) return Result();
    [[maybe_unused]] const PluginValue value = object_->Invoke(method, {ToValue(arguments)...});
    if constexpr (std::is_same_v<Result, Plugin>) {
      return Plugin(std::get<PluginObjectPtr>(value));
    } else if constexpr (!std::is_void_v<Result>) {
      return std::get<Result>(value);
    }
  }
  template <class Result>
  Result Field(std::string_view name) const {
    return Call<Result>(name);
  }
  // A new object of this class.
  template <class... Args>
  Plugin New(const Args&... arguments) const {
    return Call<Plugin>(PluginObject::kConstructor, arguments...);
  }

 private:
  static PluginValue ToValue(const Plugin& plugin) { return plugin.object_; }
  static PluginValue ToValue(PluginValue value) { return value; }

  PluginObjectPtr object_;
};

// Queues a call of an exposed method on the active object of that name for the start of the next
// frame. Plugins send their argument as a std::string.
void PostReply(std::string object, std::string method, std::any argument);

}  // namespace engine
