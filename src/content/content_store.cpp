#include "content/content_store.h"

#include "engine/bridge/device.h"
#include "model/guide_parser.h"

namespace guide {

GuidePtr GuideIn(const Path& folder) {
  const std::optional<std::string> json = ReadFile(folder / "guide.json");
  if (!json) {
    LogWarning("No guide in {}", folder.string());
    return nullptr;
  }
  return ParseGuide(*json, (folder / "guide.json").string());
}

ContentStore::ContentStore(const Path& data_folder)
    : content_(data_folder / "content"),
      backup_(data_folder / "content_bak"),
      staging_(data_folder / "content_new"),
      record_(data_folder / "content_version.gd"),
      lock_(data_folder / "content.lock") {}

ContentStore ContentStore::OnDevice() { return ContentStore(Device::Get().DataFolder()); }

std::optional<ContntVersion> ContentStore::LoadVersion() const {
  return DecodeVersion(ReadFile(record_).value_or(""));
}

void ContentStore::SaveVersion(const ContntVersion& version) const {
  WriteFileAtomically(record_, EncodeVersion(version));
}

void ContentStore::Install(const ContntVersion& version) const {
  // There is no record during the swap: at worst, content without one is downloaded again.
  DeletePath(record_);
  const bool replaces = PathExists(content_);
  if (replaces) MovePath(content_, backup_);
  MovePath(staging_, content_);
  // Deleting takes many steps, and a backup must be whole for as long as it bears that name.
  if (replaces) MovePath(backup_, staging_);
  try {
    SaveVersion(version);
    DeletePath(staging_);
  } catch (const std::runtime_error& error) {
    LogError("The new content is in place, but: {}", error.what());
  }
}

void ContentStore::Recover() const {
  try {
    DeletePath(staging_);
    if (!PathExists(backup_)) return;
    DeletePath(content_);
    MovePath(backup_, content_);
  } catch (const std::runtime_error& error) {
    LogError("Cannot tidy the stored content: {}", error.what());
  }
}

std::optional<FileLock> ContentStore::TakeWriterLock(std::string* why_not) const {
  const auto refuse = [why_not](std::string reason) {
    if (why_not) *why_not = std::move(reason);
    return std::nullopt;
  };
  try {
    CreateFolders(lock_.parent_path());
  } catch (const std::runtime_error& error) {
    return refuse(fmt::format("Cannot make the data folder: {}", error.what()));
  }
  std::error_code failure;
  std::optional<FileLock> lock = FileLock::TryTake(lock_, &failure);
  if (lock) return lock;
  if (failure)
    return refuse(fmt::format("Cannot make the lock {}: {}", lock_.string(), failure.message()));
  return refuse("Another instance of the app keeps the content on this device");
}

}  // namespace guide
