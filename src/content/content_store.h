#pragma once

#include "content/content_version.h"
#include "core/guide.h"
#include "engine/storage/files.h"
#include "model/guide_records.h"

namespace guide {

// None, with a log line, when the folder's guide.json is missing or does not read as a guide.
GuidePtr GuideIn(const Path& folder);

// The content on the device. A package is unpacked beside the current one and swapped in by
// renaming, so whenever the app dies, Recover finds one whole package and no record of another.
class ContentStore {
 public:
  explicit ContentStore(const Path& data_folder);
  // In the device's data folder.
  static ContentStore OnDevice();

  const Path& content() const { return content_; }
  Path guide_file() const { return content_ / "guide.json"; }
  // Where the next package is put together.
  const Path& staging() const { return staging_; }

  // None when it is missing or unreadable.
  std::optional<ContntVersion> LoadVersion() const;
  // Throws when it cannot be written.
  void SaveVersion(const ContntVersion& version) const;

  // Makes the staged package the content. If this throws, Recover brings the old content back.
  void Install(const ContntVersion& version) const;
  // Undoes an unfinished Install and deletes what was staged.
  void Recover() const;
  // One process at a time may change the content. None when another holds the lock or it cannot
  // be made; `why_not`, if given, then says which, for the log.
  std::optional<FileLock> TakeWriterLock(std::string* why_not = nullptr) const;

 private:
  Path content_;
  Path backup_;
  Path staging_;
  Path record_;
  Path lock_;
};

}  // namespace guide
