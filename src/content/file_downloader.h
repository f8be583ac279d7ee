#pragma once

#include "core/guide.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"

namespace guide {

// Downloads a package into memory and saves it unopened as "content.zip" in the data folder.
class FileDownloader {
 public:
  explicit FileDownloader(std::string_view url);

  // Keeps the fields up to date until the download has ended.
  static Routine Run(std::shared_ptr<FileDownloader> downloader);

  float Progress = 0;
  bool Complete = false;
  std::string_view LoadedData;
  bool Error = false;
  Path DLLocation;
  int64_t BytesReceived = 0;

 private:
  void Finish();

  WebRequest W;
};

}  // namespace guide
