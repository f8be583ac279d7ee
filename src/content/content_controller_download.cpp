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
// Many times the largest guide's package: a larger answer is broken, or never ends.
constexpr int64_t kMostPackageBytes = 1024 * kMegabyte;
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

int WholeMegabytes(int64_t bytes) {
  const int64_t megabytes = (bytes + kMegabyte - 1) / kMegabyte;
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
  check->guide_url = guide_url;
  check->guide_request = StartRoutine(DownloadGuide(check, guide_url));
  if (!MayWrite()) {
    // Without a stored edition, the media of the guide answer are streamed for as long as this
    // process runs.
    Log("The package at {} is left to the instance of the app that keeps the content",
        *version.endpoint);
    EndProgress(check);
    OpenStoredGuide(check, "another instance of the app keeps the content");
    co_return;
  }

  Log("Starting download");
  const std::optional<int> megabytes = GetFileSizeInMB(*version.endpoint);
  if (!megabytes) {
    // Like any failed download, it is noticed at the next poll, after the guide has had its turn.
    co_await Wait(kProgressPoll);
    co_return OnDownloadFailed(check, "its size could not be learnt");
  }
  version.guide_download_size_mb = *megabytes;
  curentContntVersion = version;
  if (!SystemManager::Instance->enoughFreeDiskSpace(*megabytes)) {
    co_return RefuseForSpace(check, *version.endpoint, *megabytes);
  }

  // However the download ends, also when a restart cuts it off, the measure of it ends too.
  SetSlowConnection(false);
  const AtExit measure_ends([] { SetSlowConnection(false); });
  Log("Open Web Request::{}", *version.endpoint);
  // A package without a declared size could otherwise grow without end: it is held to the room
  // that its files could have on the disk, and to a size far above any real one.
  const int64_t room = FreeBytes(ContentStore::OnDevice().content());
  const int64_t most = std::min(kMostPackageBytes, room);
  const WebRequest package(*version.endpoint, WebRequest::Method::kGet, most);
  check->package_asked = true;
  if (package.failed()) {
    Log("Cannot ask for the package: {}", package.failure());
    EndProgress(check);
    co_return GiveUp(check, Failure::kDownloadNotStarted);
  }
  co_await WatchDownload(check, package);
  if (package.refused() && most == room) {
    co_return RefuseForSpace(check, *version.endpoint, WholeMegabytes(room + 1));
  }
  if (package.failed()) co_return OnDownloadFailed(check, package.failure());
  co_await Unpack(check, version, package.body());
}

// A guide answer that cannot be used leaves the stored edition, or else the package's own guide,
// handed over after the unpack. Once a guide is open, a late answer changes nothing.
Routine ContentController::DownloadGuide(CheckPtr check, std::string url) {
  const WebRequest request(url, WebRequest::Method::kGet, kMostGuideBytes);
  co_await request.Finished();
  check->Advanced();
  const GuidePtr guide = request.failed() || Trimmed(request.body()).empty()
                             ? nullptr
                             : ParseGuide(request.body(), url);
  if (check->shown != Shown::kNothing) {
    Log("The guide at {} {} after a guide was opened, and changes nothing", url,
        guide ? "came" : "came to nothing");
  } else if (guide) {
    HandOver(check, guide, Shown::kAnswer);
  } else if (request.failed()) {
    OnGuideMissing(check, url, request.failure(), false);
  } else {
    OnGuideMissing(check, url, Trimmed(request.body()).empty() ? "answered empty" : "does not read",
                   true);
  }
}

void ContentController::OnGuideMissing(const CheckPtr& check, const std::string& url,
                                       const std::string& reason, bool answered) {
  if (answered) {
    Log("The guide at {} {}", url, reason);
  } else {
    Log("Error Loading Content::{}", reason);
  }
  check->awaiting = fmt::format("the package, as the guide at {} came to nothing", url);
  if (check != current_check_ || OpenStoredGuide(check, "the new guide came to nothing")) return;
  // A failed request is no answer: the package may still bring a guide. The caller's message for
  // an answer that does not read has no retry, and must not replace one that has.
  if (answered && !check->offered_retry) HandOver(check, nullptr, Shown::kNothing);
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

Routine ContentController::Unpack(CheckPtr check, ContntVersion version, std::string_view package) {
  Log("www is done!");
  SetSlowConnection(false);
  const ContentStore store = ContentStore::OnDevice();
  const std::function<void(float)> report = [check](float progress) {
    check->Advanced();
    check->progress(false, progress, "PREPARING CONTENT");
  };
  bool refused = false;
  std::optional<int64_t> room_needed;
  try {
    // Should an earlier attempt have left files behind, they must not become part of this one.
    DeletePath(store.staging());
    co_await UnpackPackage(package, store.staging(), FreeBytes(store.staging()), report);
    // Installed, it would replace the edition that works, and every later start would fail.
    if (!GuideIn(store.staging())) throw std::runtime_error("its guide.json does not read");
    store.Install(version);
  } catch (const std::runtime_error& error) {
    // The version record still names the old package, so the next start tries this one again.
    LogError("Refused the content of {}: {}. It is asked for again at the next start",
             *version.endpoint, error.what());
    refused = true;
    if (const auto* no_room = dynamic_cast<const NoRoomError*>(&error)) {
      room_needed = no_room->bytes_needed;
    }
    store.Recover();
  }
  if (room_needed) {
    // The visitor is asked for room as the download step asks, with the room that the files
    // take on the disk for the package.
    co_return RefuseForSpace(check, *version.endpoint, WholeMegabytes(*room_needed));
  }
  if (refused) {
    EndProgress(check);
    if (OpenStoredGuide(check, "the new content was refused")) co_return;
    co_return ShowFailure(check, Failure::kUnpackFailed);
  }
  downloading_content = false;
  curentContntVersion = version;
  AnswerDeferred();
  check->progress(true, 1, "UPDATE COMPLETE");
  if (MapRootVisibilityManager::mapIsVis) SystemManager::Instance->setStatusBarVisible();

  // Without a guide answer that read, the package's own guide is the one that matches the files
  // now on the device, also in place of the stored edition opened meanwhile.
  if (check->shown == Shown::kAnswer) co_return;
  if (const GuidePtr guide = retrieveMobileInterface()) {
    if (check->shown == Shown::kStored) Log("Opening the new content, now that it is in place");
    HandOver(check, guide, Shown::kPackage);
  }
}

void ContentController::OnDownloadFailed(const CheckPtr& check, const std::string& reason) {
  Log("Error Downloading! {}", reason);
  EndProgress(check);
  if (!OpenStoredGuide(check, "the new content did not download")) {
    GiveUp(check, Failure::kDownloadFailed);
  }
}

void ContentController::RefuseForSpace(const CheckPtr& check, const std::string& endpoint,
                                       int megabytes) {
  Log("Not enough disk space: the package at {} needs {} MB", endpoint, megabytes);
  EndProgress(check);
  // It is asked for again at the next start, as the version record still names the old package.
  if (OpenStoredGuide(check, "there is not room for the new content")) return;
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
