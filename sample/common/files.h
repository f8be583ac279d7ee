#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sample {

using Json = nlohmann::ordered_json;

// These throw, with the file's name in the message, when they fail.
std::string ReadFile(const std::filesystem::path& file);
Json ReadJson(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sample
