#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;

namespace engine {

// Reads a zip archive in memory, one entry at a time. Damage of any kind throws std::runtime_error.
class ZipReader {
 public:
  struct Entry {
    std::string name;  // as stored: not to be trusted as a path
    uint64_t size = 0;

    bool is_folder() const { return name.ends_with('/'); }
  };

  // The bytes must outlive the reader.
  explicit ZipReader(std::string_view bytes);

  const std::vector<Entry>& entries() const { return entries_; }
  void Open(size_t index);
  // The open entry's next bytes, in `buffer`; never more in all than its declared size. Empty at
  // the end, which is when its checksum is verified.
  std::string_view Read(std::span<char> buffer);

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::unique_ptr<zip_file, int (*)(zip_file*)> open_;
  std::vector<Entry> entries_;
  uint64_t bytes_left_ = 0;
};

}  // namespace engine
