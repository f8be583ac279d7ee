#include "content/package_unpacker.h"

#include "engine/storage/zip_reader.h"

namespace guide {
namespace {

// Progress counts folders only: a package has about one entry in two that is a folder.
constexpr float kEntriesPerFolder = 2;

void RequireRoom(const ZipReader& zip, uint64_t free_bytes) {
  for (const ZipReader::Entry& entry : zip.entries()) {
    if (entry.size > free_bytes) throw std::runtime_error("the package exceeds the free space");
    free_bytes -= entry.size;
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
  }
}

}  // namespace guide
