#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace support {

// One of the sample's venues in a temporary folder, for a test to change.
class VenueCopy {
 public:
  explicit VenueCopy(std::string_view sample = "gatehouse");

  // The model's node of that name.
  nlohmann::json& Node(std::string_view name);
  // Adds a node at the top of the model.
  nlohmann::json& AddNode(nlohmann::json node);
  // Writes the files as they stand now and answers the folder.
  const engine::Path& Save();

  nlohmann::json settings, model;

 private:
  engine::TemporaryFolder folder_;
  std::string binary_chunk_;
};

}  // namespace support
