/*
 * Reads and writes whole files, and turns failures to open, parse or write into exceptions.
 */
#include "common/files.h"

#include <fstream>
#include <sstream>

namespace sample {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Json ReadJson(const std::filesystem::path& file) {
  try {
    return Json::parse(ReadFile(file));
  } catch (const Json::exception& error) {
    // Only JSON errors are caught here; ReadFile's own error already names the file and passes
    // through.
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The flush pushes buffered bytes out before the check, so a full disk is noticed.
  out << bytes << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sample
