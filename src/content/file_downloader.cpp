#include "content/file_downloader.h"

#include "engine/bridge/device.h"

namespace guide {

FileDownloader::FileDownloader(std::string_view url)
    : DLLocation(Device::Get().DataFolder() / "content.zip"), W(url) {}

Routine FileDownloader::Run(std::shared_ptr<FileDownloader> downloader) {
  do {
    co_await NextFrame();
    downloader->BytesReceived = std::ssize(downloader->W.body());
    downloader->Progress = downloader->W.progress();
  } while (!downloader->W.done());
  downloader->Finish();
}

void FileDownloader::Finish() {
  try {
    if (W.failed()) throw std::runtime_error(W.error());
    LoadedData = W.body();
    WriteFileAtomically(DLLocation, LoadedData);
  } catch (const std::runtime_error& error) {
    Log("Error::{}", error.what());
    Error = true;
  }
  Progress = 1;
  Complete = true;
}

}  // namespace guide
