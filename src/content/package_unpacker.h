#pragma once

#include "core/guide.h"
#include "engine/storage/files.h"

namespace guide {

inline constexpr size_t kUnpackBytesPerFrame = 262'144;

// Writes a zip's files into `folder`, one chunk a frame, and reports progress before each entry.
// An entry that names a place outside the folder is skipped. Throws std::runtime_error when the
// package is damaged, holds more than `free_bytes` or cannot be written.
Routine UnpackPackage(std::string_view package, Path folder, int64_t free_bytes,
                      std::function<void(float)> progress);

}  // namespace guide
