/*
 * Turns a type into a readable name and throws the error for using an empty or expired handle.
 */
#include "engine/scene/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

std::string TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

void ThrowMissingObject(const std::type_info& type) {
  throw std::runtime_error("missing or destroyed object: " + TypeName(type));
}

}  // namespace engine
