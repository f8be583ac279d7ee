#pragma once

#include "core/guide.h"
#include "engine/storage/files.h"

namespace guide {

inline constexpr size_t kUnpackBytesPerFrame = 262'144;

// The package's files do not fit on the disk.
struct NoRoomError : std::runtime_error {
  NoRoomError(const std::string& what, int64_t needed)
      : std::runtime_error(what), bytes_needed(needed) {}
  // The room that all of its files and their folders take on the disk.
  int64_t bytes_needed;
};

// Writes a zip's files into `folder`, one chunk a frame, and reports progress before each entry.
// An entry that names a place outside the folder is skipped. Throws NoRoomError when the files
// and their folders, in whole blocks of the disk, take more than `free_bytes`, or when a write
// fails for want of room all the same; std::runtime_error when the package is damaged or cannot
// be written otherwise, and when a file is not in place at the end, whoever took it away.
Routine UnpackPackage(std::string_view package, Path folder, int64_t free_bytes,
                      std::function<void(float)> progress);

}  // namespace guide
