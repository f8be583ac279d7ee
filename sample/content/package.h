#pragma once

#include <filesystem>

namespace sample {

// Zips a folder with its subfolders. The same content always gives the same bytes.
void WritePackage(const std::filesystem::path& folder, const std::filesystem::path& zip_file);

}  // namespace sample
