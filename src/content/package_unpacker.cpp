#include "content/package_unpacker.h"

#include <map>

#include "engine/storage/zip_reader.h"

namespace guide {
namespace {

namespace fs = std::filesystem;

// Progress counts folders only: a package has about one entry in two that is a folder.
constexpr float kEntriesPerFolder = 2;

void RequireRoom(const ZipReader& zip, int64_t free_bytes) {
  uint64_t needed = 0;
  for (const ZipReader::Entry& entry : zip.entries()) needed += entry.size;
  if (needed > static_cast<uint64_t>(std::max<int64_t>(free_bytes, 0))) {
    throw NoRoomError(static_cast<int64_t>(std::min<uint64_t>(needed, INT64_MAX)));
  }
}

// The unpack is whole only if every file is there at its full size, as the last entry of its
// name left it.
void RequireInPlace(const std::map<Path, uint64_t>& sizes) {
  for (const auto& [file, size] : sizes) {
    std::error_code error;
    if (fs::file_size(file, error) != size || error) {
      throw std::runtime_error("the unpacked file " + file.string() + " is not in place");
    }
  }
}

}  // namespace

Routine UnpackPackage(std::string_view package, Path folder, int64_t free_bytes,
                      std::function<void(float)> progress) {
  ZipReader zip(package);
  RequireRoom(zip, free_bytes);
  CreateFolders(folder);
  std::vector<char> buffer(kUnpackBytesPerFrame);
  int folders = 0;
  std::map<Path, uint64_t> sizes;
  for (size_t i = 0; i < zip.entries().size(); ++i) {
    progress(Clamp01(kEntriesPerFolder * folders / zip.entries().size()));
    const ZipReader::Entry& entry = zip.entries()[i];
    if (entry.is_folder()) {
      ++folders;
      continue;
    }
    const std::optional<Path> target = PathInside(folder, entry.name);
    if (!target) {
      LogWarning("Skipping a package entry outside the content folder: {}", entry.name);
      continue;
    }
    // A link becomes a plain file too, so that no later entry can be led out through it.
    zip.Open(i);
    FileWriter file(*target);
    for (std::string_view chunk = zip.Read(buffer); !chunk.empty(); chunk = zip.Read(buffer)) {
      file.Write(chunk);
      co_await NextFrame();
    }
    file.Close();
    sizes[*target] = entry.size;
  }
  RequireInPlace(sizes);
}

}  // namespace guide
