/*
 * Unpacks a venue into JSON that a test can edit, and packs it again on Save. The constructor
 * copies the sample, so edits do not touch the original, and splits the model into its JSON and
 * the binary rest.
 */
#include "support/venue_copy.h"

#include <cstring>

#include "host/options.h"

namespace support {
namespace {

// Twelve bytes of GLB header, then four for the JSON chunk's length and four for its type.
constexpr size_t kHeaderSize = 20;

std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

}  // namespace

VenueCopy::VenueCopy(std::string_view sample) {
  std::filesystem::copy(host::SampleFolder() / sample, folder_.path(),
                        std::filesystem::copy_options::recursive);
  settings = nlohmann::json::parse(engine::ReadFile(folder_.path() / "venue.json").value());
  const std::string glb = engine::ReadFile(folder_.path() / "scene.glb").value();
  uint32_t json_size = 0;
  std::memcpy(&json_size, &glb[12], sizeof json_size);
  model = nlohmann::json::parse(glb.substr(kHeaderSize, json_size));
  binary_chunk_ = glb.substr(kHeaderSize + json_size);
}

nlohmann::json& VenueCopy::Node(std::string_view name) {
  for (nlohmann::json& node : model["nodes"]) {
    if (node["name"] == name) return node;
  }
  throw std::invalid_argument("the model has no node " + std::string(name));
}

nlohmann::json& VenueCopy::AddNode(nlohmann::json node) {
  // The size before the insertion is the index that the new node is about to get.
  model["scenes"][0]["nodes"].push_back(model["nodes"].size());
  // Adding may move the array, so a reference from an earlier Node or AddNode must not be used
  // afterwards.
  return model["nodes"].emplace_back(std::move(node));
}

const engine::Path& VenueCopy::Save() {
  std::string json = model.dump();
  // GLB chunks end on a multiple of four, and JSON is padded with blanks: 21 bytes become 24.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const size_t size = kHeaderSize + json.size() + binary_chunk_.size();
  engine::WriteFileAtomically(
      folder_.path() / "scene.glb",
      "glTF" + Word(2) + Word(size) + Word(json.size()) + "JSON" + json + binary_chunk_);
  engine::WriteFileAtomically(folder_.path() / "venue.json", settings.dump());
  return folder_.path();
}

}  // namespace support
