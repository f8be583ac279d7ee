#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One flat object in MS-NRBF, the published binary format for object graphs.
struct NrbfObject {
  using Text = std::optional<std::string>;
  struct Member {
    std::string name;
    std::variant<Text, int32_t, bool> value;

    bool operator==(const Member&) const = default;
  };

  std::string library;
  std::string class_name;
  std::vector<Member> members;

  bool operator==(const NrbfObject&) const = default;
};

std::string WriteNrbf(const NrbfObject& object);
// None for damaged data and for any graph but one flat object.
std::optional<NrbfObject> ReadNrbf(std::string_view bytes);

}  // namespace engine
