#pragma once

#include "core/guide.h"
#include "engine/storage/files.h"

namespace guide {

inline constexpr size_t kUnpackBytesPerFrame = 262'144;

// The package's files would not fit in the free space.
struct NoRoomError : std::runtime_error {
  explicit NoRoomError(int64_t needed)
      : std::runtime_error("the package exceeds the free space"), bytes_needed(needed) {}
  // All of its files.
  int64_t bytes_needed;
};

// Writes a zip's files into `folder`, one chunk a frame, and reports progress before each entry.
// An entry that names a place outside the folder is skipped. Throws std::runtime_error when the
// package is damaged or cannot be written, NoRoomError when it holds more than `free_bytes`, and
// also when a file is not in place at the end, whoever took it away.
Routine UnpackPackage(std::string_view package, Path folder, int64_t free_bytes,
                      std::function<void(float)> progress);

}  // namespace guide
