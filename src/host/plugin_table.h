#pragma once

#include <functional>
#include <map>

#include "engine/bridge/plugin.h"

namespace host {

// A platform class or object, made of named functions.
class PluginTable : public engine::PluginObject {
 public:
  // `call` takes the arguments or nothing, and gives a value or nothing.
  template <class Call>
  void On(std::string name, Call call) {
    members_[std::move(name)] = [call](const engine::PluginArguments& arguments) {
      if constexpr (std::is_invocable_v<Call>) {
        return ResultOf(call);
      } else {
        return ResultOf([&] { return call(arguments); });
      }
    };
  }
  // A member that always gives the same.
  void Answer(std::string name, engine::PluginValue value) {
    On(std::move(name), [value] { return value; });
  }

  engine::PluginValue Invoke(std::string_view member,
                             const engine::PluginArguments& arguments) override {
    const auto found = members_.find(member);
    if (found == members_.end()) throw std::logic_error("no plugin member " + std::string(member));
    return found->second(arguments);
  }

 private:
  template <class Call>
  static engine::PluginValue ResultOf(const Call& call) {
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      return {};
    } else {
      return call();
    }
  }

  using Member = std::function<engine::PluginValue(const engine::PluginArguments&)>;
  std::map<std::string, Member, std::less<>> members_;
};

}  // namespace host
