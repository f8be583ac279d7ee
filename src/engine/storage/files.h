#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Whatever changes the disk throws std::runtime_error when it fails; queries never throw.
namespace engine {

using Path = std::filesystem::path;

inline constexpr int64_t kMegabyte = 1024 * 1024;

bool PathExists(const Path& path);
bool IsFile(const Path& path);
// None when it is not a readable file.
std::optional<std::string> ReadFile(const Path& file);
// The bytes that the app may still write to the volume of `path`, which need not exist yet.
int64_t FreeBytes(const Path& path);
// The unit in which the volume of `path` gives room to files: each file takes a whole number of
// them, and each folder at least one.
int64_t BlockBytes(const Path& path);
// The room that a file of `size` bytes takes on a volume of `block` bytes a block.
int64_t RoomTaken(int64_t size, int64_t block);
// The error of a change that failed for want of room.
bool IsNoRoom(const std::error_code& error);
// `folder` joined with a name from outside. None when the name is absolute, climbs out of the
// folder or names the folder itself.
std::optional<Path> PathInside(const Path& folder, std::string_view name);

void CreateFolders(const Path& folder);
// In one step; a file at `to` is replaced.
void MovePath(const Path& from, const Path& to);
// With all that it holds. A missing path is fine.
void DeletePath(const Path& path);
// Whenever the app is killed, the file holds either its old content or all of the new.
void WriteFileAtomically(const Path& file, std::string_view bytes);

// Creates or truncates a file, and its folder if that is missing.
class FileWriter {
 public:
  explicit FileWriter(const Path& file);

  // Throws std::filesystem::filesystem_error, whose code tells whether the disk is full.
  void Write(std::string_view bytes);
  // Waits until the bytes are on the disk.
  void Sync();
  // Only a file that was closed is known to be whole.
  void Close();

 private:
  void Check(bool succeeded) const;

  Path path_;
  std::unique_ptr<FILE, int (*)(FILE*)> file_;
  int64_t written_ = 0;
};

// An advisory lock on a file, which it creates if need be, held until this object goes. Another
// process, or another lock on the same file, cannot take it meanwhile.
class FileLock {
 public:
  // None when it is held elsewhere, or when the file cannot be opened or locked: then `failure`,
  // if given, says why.
  static std::optional<FileLock> TryTake(const Path& file, std::error_code* failure = nullptr);
  FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

// A new empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

// The hook runs before every change to the disk, and makes it fail by throwing. For tests.
void SetDiskChangeHook(std::function<void()> hook);
// Makes the volume seem to have no more than `limit` bytes free, as a fuller disk would: FreeBytes
// reports no more, what is written from then on takes its whole blocks and its new folders out of
// that room, and a write that passes it fails as on a full disk. What is deleted is not given
// back. For tests.
void LimitFreeBytes(std::optional<int64_t> limit);

}  // namespace engine
