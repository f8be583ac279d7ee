#include "content/package_unpacker.h"

#include <map>
#include <set>

#include "engine/storage/zip_reader.h"

namespace guide {
namespace {

namespace fs = std::filesystem;

// Progress counts folders only: a package has about one entry in two that is a folder.
constexpr float kEntriesPerFolder = 2;

// What the files take on the disk: each file its whole blocks, and each folder one, the folder
// itself included.
int64_t RoomNeeded(const ZipReader& zip, const Path& folder) {
  const int64_t block = BlockBytes(folder);
  std::set<Path> folders;
  int64_t needed = 0;
  for (const ZipReader::Entry& entry : zip.entries()) {
    if (!PathInside(folder, entry.name)) continue;
    Path name = Path(entry.name).lexically_normal();
    if (!name.has_filename()) name = name.parent_path();
    for (Path part = entry.is_folder() ? name : name.parent_path(); !part.empty();
         part = part.parent_path()) {
      folders.insert(part);
    }
    if (entry.is_folder()) continue;
    const auto size = static_cast<int64_t>(std::min<uint64_t>(entry.size, INT64_MAX / 4));
    needed = std::min(needed + RoomTaken(size, block), INT64_MAX / 4);
  }
  return needed + (1 + std::ssize(folders)) * block;
}

void RequireRoom(int64_t needed, int64_t free_bytes) {
  if (needed > free_bytes) throw NoRoomError("the package exceeds the free space", needed);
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
  const int64_t needed = RoomNeeded(zip, folder);
  RequireRoom(needed, free_bytes);
  std::vector<char> buffer(kUnpackBytesPerFrame);
  int folders = 0;
  std::map<Path, uint64_t> sizes;
  try {
    CreateFolders(folder);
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
  } catch (const std::filesystem::filesystem_error& error) {
    if (!IsNoRoom(error.code())) throw;
    throw NoRoomError(
        fmt::format("the disk filled up while the package was unpacked: {}", error.what()), needed);
  }
  RequireInPlace(sizes);
}

}  // namespace guide
