#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

using Action = std::function<void()>;

// Runs an optional callback. It is copied first, since it may replace itself.
inline void RunIfSet(Action action) {
  if (action) action();
}

// A callback that ends with its owner. Two made from the same object and method are equal.
template <class... Args>
class Delegate {
 public:
  template <class Owner, class Class, class... Params>
  Delegate(Owner* owner, void (Class::*method)(Params...))
      : owner_(static_cast<const Object*>(owner)),
        method_(reinterpret_cast<const char*>(&method), sizeof method),
        call_([owner, method](Args... args) { (owner->*method)(args...); }) {}
  Delegate(const Object* owner, std::function<void(Args...)> call)
      : owner_(owner), call_(std::move(call)) {}

  const Object* owner() const { return owner_; }
  void operator()(Args... args) const {
    if (owner_) call_(args...);
  }
  bool operator==(const Delegate& other) const {
    return owner() == other.owner() && method_ == other.method_;
  }

 private:
  Handle<const Object> owner_;
  std::string method_;
  std::function<void(Args...)> call_;
};

// Calls its handlers in the order added; changes made meanwhile count from the next time.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  void Add(Handler handler) {
    if (handlers_.size() == handlers_.capacity()) RemoveAll(nullptr);
    handlers_.push_back(std::move(handler));
  }
  // `call` is a method of `owner` or a lambda.
  template <class Owner, class Call>
  void Add(Owner* owner, Call call) {
    Add(Handler(owner, std::move(call)));
  }
  // Removes the last handler equal to this one.
  void Remove(const Handler& handler) {
    for (size_t i = handlers_.size(); i-- > 0;) {
      if (!(handlers_[i] == handler)) continue;
      handlers_.erase(handlers_.begin() + i);
      return;
    }
  }
  void RemoveAll(const Object* owner) {
    std::erase_if(handlers_, [owner](const Handler& handler) { return handler.owner() == owner; });
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }

  void operator()(Args... args) const {
    for (const Handler& handler : std::vector(handlers_)) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
