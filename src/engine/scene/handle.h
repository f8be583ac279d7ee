#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Anything that can be destroyed while others still refer to it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  bool alive() const { return *alive_; }

 protected:
  // From here on every handle reads as none, though the memory may last until the frame ends.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

std::string TypeName(const std::type_info& type);
[[noreturn]] void ThrowMissingObject(const std::type_info& type);

// A reference that reads as none once its object is destroyed. Using an empty one throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object)
      : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
  template <class U>
  requires std::derived_from<U, T> Handle(U& object) : Handle(static_cast<T*>(&object)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!get()) ThrowMissingObject(typeid(T*));
    return *object_;
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Call>
auto WhileAlive(const Object* owner, Call call) {
  return [owner = Handle<const Object>(owner), call = std::move(call)](auto&&... args) mutable {
    if (owner) call(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
