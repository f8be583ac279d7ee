#pragma once

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <stdexcept>

#include "engine/scene/math.h"

// Checked access to a glTF document, for the importer's files only.
namespace engine::gltf {

template <class... Args>
void Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::vformat(problem, fmt::make_format_args(args...)));
}

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
  Expect(index >= 0 && index < std::ssize(list), "{} {} is out of range", what, index);
  return list[index];
}

tinygltf::Model Parse(std::string_view bytes);
std::string_view BytesOfView(const tinygltf::Model& model, int view_index);
// Components that an element lacks are 0, but the fourth is 1.
std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& model, int index);

}  // namespace engine::gltf
