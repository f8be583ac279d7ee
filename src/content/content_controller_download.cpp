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

// Runs its action when it goes, also when the routine that holds it is stopped.
class AtExit {
 public:
  explicit AtExit(std::function<void()> action) : action_(std::move(action)) {}
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;
  ~AtExit() { action_(); }

 private:
  std::function<void()> action_;
};

}  // namespace

void ContentController::SetSlowConnection(bool slow) {
  slow_connection = slow;
  if (!slow && UISlowSpeedWarning::Instance) UISlowSpeedWarning::Instance->hideBanner();
}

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
  check->awaiting = "the guide at " + guide_url + " and the package at " + *version.endpoint;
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

  // However the download ends, also when a restart cuts it off, the measure of it ends too.
  SetSlowConnection(false);
  const AtExit measure_ends([] { SetSlowConnection(false); });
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

// A guide answer that cannot be used leaves the package's own guide, handed over after the unpack.
Routine ContentController::DownloadGuide(CheckPtr check, std::string url) {
  const WebRequest request(url);
  co_await request.Finished();
  check->Advanced();
  const bool empty = Trimmed(request.body()).empty();
  if (!empty && request.failed()) {
    Log("Error Loading Content::{}", request.failure());
  } else if (const GuidePtr guide = empty ? nullptr : ParseGuide(request.body(), url)) {
    co_return HandOver(check, guide);
  } else {
    Log("The guide at {} {}{}", url, empty ? "answered empty" : "does not read",
        request.failed() ? ": " + request.error() : "");
    // The caller's message for this has no retry, and must not replace one that has.
    if (!check->offered_retry) HandOver(check, nullptr);
  }
  check->awaiting = fmt::format("the package at {}, as the guide at {} came to nothing",
                                *curentContntVersion->endpoint, url);
}

Routine ContentController::WatchDownload(CheckPtr check, const WebRequest& request) {
  SpeedMeter meter;
  size_t received = 0;
  while (!request.done()) {
    const float progress = request.progress();
    if (const auto slow = meter.Judge(request.body().size(), progress)) SetSlowConnection(*slow);
    if (request.body().size() > received) check->PackageGrew();
    received = request.body().size();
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
    check->Advanced();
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
    // The version record still names the old package, so the next start tries this one again.
    LogError("Refused the content of {}: {}. It is asked for again at the next start",
             *curentContntVersion->endpoint, error.what());
    store.Recover();
    EndProgress(check);
    if (OpenStoredGuide(check, "the new content was refused")) co_return;
    co_return ShowFailure(check, Failure::kUnpackFailed);
  }
  downloading_content = false;
  AnswerDeferred();
  check->progress(true, 1, "UPDATE COMPLETE");
  if (MapRootVisibilityManager::mapIsVis) SystemManager::Instance->setStatusBarVisible();

  // Without a guide answer that read, the package's own guide is all that the visitor can get.
  if (check->got_guide) co_return;
  if (const GuidePtr guide = retrieveMobileInterface()) HandOver(check, guide);
}

void ContentController::OnDownloadFailed(const CheckPtr& check, const std::string& reason) {
  Log("Error Downloading! {}", reason);
  EndProgress(check);
  if (!OpenStoredGuide(check, "the new content did not download")) {
    GiveUp(check, Failure::kDownloadFailed);
  }
}

void ContentController::RefuseForSpace(const CheckPtr& check, int megabytes) {
  Log("Not enough disk space: the package at {} needs {} MB", *curentContntVersion->endpoint,
      megabytes);
  EndProgress(check);
  OfferRetry(check, kNoSpaceTitle,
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
