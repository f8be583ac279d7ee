// The download of the guide and the package, and the unpack.

#include "content/content_controller.h"
#include "content/content_store.h"
#include "content/file_downloader.h"
#include "content/package_unpacker.h"
#include "content/speed_meter.h"
#include "device/system_manager.h"
#include "engine/net/url.h"
#include "engine/text/strings.h"
#include "map/visibility_managers.h"
#include "model/guide_parser.h"
#include "ui/slow_speed_warning.h"

namespace guide {
namespace {

constexpr Seconds kSizeProbeLimit = 5.0f;
constexpr Seconds kProgressPoll = 1.0f;
// The visitor is asked for room for the package, its files and the old content.
constexpr int64_t kSpaceAskedPerMegabyte = 3;

std::optional<int> DeclaredMegabytes(const std::string& url, WebRequest::Method method) {
  WebRequest probe(url, method);
  if (!probe.BlockUntilFinished(kSizeProbeLimit)) {
    // A slow server is no reason to go without the package: its size is then unknown.
    Log("The size of {} did not come within {} s", url, kSizeProbeLimit);
    return 0;
  }
  if (probe.failed()) {
    Log("Cannot learn the size of {}", probe.failure());
    return std::nullopt;
  }
  const int64_t megabytes = probe.content_length().value_or(0) / kMegabyte;
  return static_cast<int>(std::min<int64_t>(megabytes, std::numeric_limits<int>::max()));
}

void SetSlowConnection(bool slow) {
  ContentController::slow_connection = slow;
  if (!slow && UISlowSpeedWarning::Instance) UISlowSpeedWarning::Instance->hideBanner();
}

}  // namespace

Routine ContentController::Download(CheckPtr check, ContntVersion version) {
  SystemManager::Instance->setStatusBarHidden();
  check->progress(false, 0, "STARTING DOWNLOAD");
  Log("Loading action complete");
  curentContntVersion = version;
  Log("Content Version set");

  const std::string guide_url =
      ResolveUrl(use_base_url, *version.geo_endpoint).value_or(*version.geo_endpoint);
  Log("PositioningInfo set");
  Log("Adjusted for endpoint");
  Log("Stream ep set");
  Log("Stream_Ep::{}", guide_url);
  check->awaiting = "the guide at " + guide_url;
  StartRoutine(DownloadGuide(check, guide_url));

  Log("Starting download");
  const std::optional<int> megabytes = GetFileSizeInMB(*version.endpoint);
  if (!megabytes) {
    // Like any failed download, it is noticed at the next poll, after the guide has had its turn.
    co_await Wait(kProgressPoll);
    co_return OnDownloadFailed(check, "its size could not be learnt");
  }
  curentContntVersion->guide_download_size_mb = *megabytes;
  if (!SystemManager::Instance->enoughFreeDiskSpace(*megabytes)) {
    co_return RefuseForSpace(check, *megabytes);
  }

  slow_connection = false;
  Log("Open Web Request::{}", *version.endpoint);
  const WebRequest package(*version.endpoint);
  if (package.failed()) {
    Log("Cannot ask for the package: {}", package.failure());
    EndProgress(check);
    co_return GiveUp(check, Failure::kDownloadNotStarted);
  }
  co_await WatchDownload(check, package);
  if (package.failed()) co_return OnDownloadFailed(check, package.failure());
  co_await Unpack(check, package.body());
}

Routine ContentController::DownloadGuide(CheckPtr check, std::string url) {
  const WebRequest request(url);
  co_await request.Finished();
  if (Trimmed(request.body()).empty()) {
    Log("The guide at {} answered empty{}", url, request.failed() ? ": " + request.error() : "");
    check->guide_was_empty = true;
    // The caller's message for this has no retry, and must not replace one that has.
    if (!check->offered_retry) HandOver(check, nullptr);
  } else if (request.failed()) {
    Log("Error Loading Content::{}", request.failure());
  } else if (const GuidePtr guide = ParseGuide(request.body(), url)) {
    HandOver(check, guide);
  }
}

Routine ContentController::WatchDownload(CheckPtr check, const WebRequest& request) {
  SpeedMeter meter;
  while (!request.done()) {
    const float progress = request.progress();
    if (const auto slow = meter.Judge(request.body().size(), progress)) SetSlowConnection(*slow);
    Log("Progress::{}", progress);
    check->progress(false, progress, "DOWNLOADING CONTENT");
    co_await Wait(kProgressPoll);
    meter.Pass(kProgressPoll);
  }
}

Routine ContentController::Unpack(CheckPtr check, std::string_view package) {
  Log("www is done!");
  SetSlowConnection(false);
  const ContentStore store = ContentStore::OnDevice();
  const std::function<void(float)> report = [check](float progress) {
    check->progress(false, progress, "PREPARING CONTENT");
  };
  try {
    // Should an earlier attempt have left files behind, they must not become part of this one.
    DeletePath(store.staging());
    co_await UnpackPackage(package, store.staging(), FreeBytes(store.staging()), report);
    // Installed, it would replace the edition that works, and every later start would fail.
    if (!GuideIn(store.staging())) throw std::runtime_error("its guide.json does not read");
    store.Install(*curentContntVersion);
  } catch (const std::runtime_error& error) {
    LogError("Cannot unpack the content of {}: {}", *curentContntVersion->endpoint, error.what());
    store.Recover();
    EndProgress(check);
    co_return ShowFailure(check, Failure::kUnpackFailed);
  }
  downloading_content = false;
  check->progress(true, 1, "UPDATE COMPLETE");
  if (MapRootVisibilityManager::mapIsVis) SystemManager::Instance->setStatusBarVisible();

  // An empty answer offers no retry, so the package's own guide is all that the visitor can get.
  if (!check->guide_was_empty) co_return;
  if (const GuidePtr guide = retrieveMobileInterface()) HandOver(check, guide);
}

void ContentController::OnDownloadFailed(const CheckPtr& check, const std::string& reason) {
  Log("Error Downloading! {}", reason);
  EndProgress(check);
  const GuidePtr stored = retrieveMobileInterface();
  if (!stored) return GiveUp(check, Failure::kDownloadFailed);
  // The stored guide's media are on the device, where they can be read also without a connection.
  downloading_content = false;
  curentContntVersion = Load();
  HandOver(check, stored);
}

void ContentController::RefuseForSpace(const CheckPtr& check, int megabytes) {
  Log("Not enough disk space: the package at {} needs {} MB", *curentContntVersion->endpoint,
      megabytes);
  EndProgress(check);
  OfferRetry(check, "Not Enough Space",
             fmt::format("To continue ensure you have atleast {} mb of free space and try again",
                         kSpaceAskedPerMegabyte * megabytes));
}

// Takes down the bar and the banner of a download that has failed.
void ContentController::EndProgress(const CheckPtr& check) {
  SetSlowConnection(false);
  check->progress(true, 0, "");
}

std::optional<int> ContentController::GetFileSizeInMB(const std::string& FN) {
  return DeclaredMegabytes(FN, WebRequest::Method::kGetHeaders);
}

std::optional<int> ContentController::GetFileSizeInMB2(const std::string& FN) {
  return DeclaredMegabytes(FN, WebRequest::Method::kHead);
}

void ContentController::_StartDownload(const std::string& url) {
  Downloader = std::make_shared<FileDownloader>(url);
  StartRoutine(FileDownloader::Run(Downloader));
}

bool ContentController::_GetDownloadComplete() const { return Downloader && Downloader->Complete; }

bool ContentController::_GetDownloadError() const { return Downloader && Downloader->Error; }

float ContentController::_GetDownloadProgress() const {
  return Downloader ? Downloader->Progress : 0;
}

}  // namespace guide
