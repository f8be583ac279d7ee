/*
 * Wraps the disk for the engine: queries turn errors into a plain answer, while creating folders,
 * writing, moving and deleting report failure by throwing. Those changes call BeforeChange first,
 * where the test hook may throw. While a limit is set, CreateFolders and FileWriter also charge
 * whole blocks to modelled_room before they touch the disk, so that a modelled full disk stops the
 * change before it happens.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kUsualBlockBytes = 4096;

std::function<void()> disk_change_hook;
// What is left of the room that LimitFreeBytes gave.
std::optional<int64_t> modelled_room;

void BeforeChange() {
  if (disk_change_hook) disk_change_hook();
}

[[noreturn]] void ThrowError(const char* what, const Path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

[[noreturn]] void ThrowLastError(const char* what, const Path& path) {
  ThrowError(what, path, errno);
}

// Takes `bytes` out of the modelled room, or fails as a full disk would.
void Occupy(int64_t bytes, const char* what, const Path& path) {
  if (!modelled_room || bytes <= 0) return;
  if (bytes > *modelled_room) ThrowError(what, path, ENOSPC);
  *modelled_room -= bytes;
}

// The nearest folder of `path`, or `path` itself, that exists.
Path Existing(const Path& path) {
  std::error_code ignored;
  // For /data/a/b with only /data present this climbs to /data; at the root no relative part is
  // left, which ends the loop.
  Path existing = fs::absolute(path, ignored);
  while (!PathExists(existing) && existing.has_relative_path()) existing = existing.parent_path();
  return existing;
}

}  // namespace

void SetDiskChangeHook(std::function<void()> hook) { disk_change_hook = std::move(hook); }

void LimitFreeBytes(std::optional<int64_t> limit) { modelled_room = limit; }

bool PathExists(const Path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool IsFile(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken fails the read and gives none, not a string padded
  // with zeros.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

int64_t FreeBytes(const Path& path) {
  std::error_code error;
  const fs::space_info space = fs::space(Existing(path), error);
  const int64_t available = error ? 0 : static_cast<int64_t>(space.available);
  // Without a limit both sides are equal and the real figure stands.
  return std::min(available, modelled_room.value_or(available));
}

int64_t BlockBytes(const Path& path) {
  struct statvfs volume {};
  if (statvfs(Existing(path).c_str(), &volume) != 0 || volume.f_frsize == 0) {
    return kUsualBlockBytes;
  }
  return static_cast<int64_t>(volume.f_frsize);
}

int64_t RoomTaken(int64_t size, int64_t block) {
  // Rounds up: with blocks of 4096, 4097 bytes take (4097 + 4095) / 4096 * 4096 = 8192.
  return size <= 0 ? 0 : (size + block - 1) / block * block;
}

bool IsNoRoom(const std::error_code& error) {
  return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

std::optional<Path> PathInside(const Path& folder, std::string_view name) {
  // Normalising first shows where the name leads: a/../b becomes b and passes, a/../../b becomes
  // ../b and fails. A NUL is refused because C calls would end the path there.
  const Path relative = Path(name).lexically_normal();
  if (relative.empty() || relative.is_absolute() || name.find('\0') != name.npos) return {};
  if (*relative.begin() == ".." || *relative.begin() == ".") return {};
  return folder / relative;
}

void CreateFolders(const Path& folder) {
  if (folder.empty()) return;
  BeforeChange();
  if (modelled_room) {
    // Each missing level costs a block: /data/a/b with only /data present takes two. The count
    // must come before the folders are made.
    int64_t missing = 0;
    for (Path part = folder; !PathExists(part) && part.has_relative_path();
         part = part.parent_path()) {
      ++missing;
    }
    Occupy(missing * BlockBytes(folder), "cannot create", folder);
  }
  fs::create_directories(folder);
}

void MovePath(const Path& from, const Path& to) {
  BeforeChange();
  fs::rename(from, to);
}

void DeletePath(const Path& path) {
  BeforeChange();
  fs::remove_all(path);
}

void WriteFileAtomically(const Path& file, std::string_view bytes) {
  // The draft sits beside the file because rename works only within one volume. Sync precedes the
  // move, or a crash could leave the final name on bytes that never reached the disk. If a step
  // throws, the old file stands.
  const Path draft = Path(file) += ".tmp";
  FileWriter writer(draft);
  writer.Write(bytes);
  writer.Sync();
  writer.Close();
  MovePath(draft, file);
}

FileWriter::FileWriter(const Path& file) : path_(file), file_(nullptr, std::fclose) {
  CreateFolders(file.parent_path());
  BeforeChange();
  file_.reset(std::fopen(file.c_str(), "wb"));
  Check(file_ != nullptr);
}

void FileWriter::Write(std::string_view bytes) {
  BeforeChange();
  const int64_t size = written_ + std::ssize(bytes);
  if (modelled_room) {
    const int64_t block = BlockBytes(path_);
    // Only growth in whole blocks is charged: with blocks of 4096, going from 3000 to 5000 bytes
    // costs 8192 - 4096 = 4096, and going on to 6000 costs nothing.
    Occupy(RoomTaken(size, block) - RoomTaken(written_, block), "cannot write", path_);
  }
  // fwrite returns 0 for an item of no bytes, hence the separate test for empty input.
  Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file_.get()) == 1);
  written_ = size;
}

void FileWriter::Sync() { Check(std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0); }

void FileWriter::Close() {
  BeforeChange();
  // fclose ends the stream even when it fails, so release() keeps the deleter from closing it
  // again. Buffered bytes may fail only here.
  Check(std::fclose(file_.release()) == 0);
}

void FileWriter::Check(bool succeeded) const {
  if (!succeeded) ThrowLastError("cannot write", path_);
}

// `failure` stays untouched when the lock is held elsewhere, so pass it in cleared to tell the
// cases apart.
std::optional<FileLock> FileLock::TryTake(const Path& file, std::error_code* failure) {
  const auto fail = [failure](int error) {
    if (failure) *failure = std::error_code(error, std::generic_category());
    return std::nullopt;
  };
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return fail(errno);
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    close(descriptor);
    return error == EWOULDBLOCK ? std::nullopt : fail(error);
  }
  return FileLock(descriptor);
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

// Closing the file lets the lock go.
FileLock::~FileLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "guide-XXXXXX";
  if (!mkdtemp(name.data())) ThrowLastError("cannot create", name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed deletion is ignored.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace engine
