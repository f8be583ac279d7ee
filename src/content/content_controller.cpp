// The update check, up to the decision to download.

#include "content/content_controller.h"

#include "content/content_store.h"
#include "core/app_specific_properties.h"
#include "core/guide_starter.h"
#include "device/system_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/net/web_request.h"
#include "model/guide_labels.h"
#include "ui/dialogs.h"

namespace guide {
namespace {

constexpr Seconds kGatePoll = 1.0f;
constexpr Seconds kPointerPoll = 0.5f;
constexpr Seconds kWatchdog = 14.0f;

ContntVersion VersionOf(const PrismicContentPointerData& pointer) {
  return {.endpoint = pointer.Endpoint.FirstText(),
          .geo_endpoint = pointer.Geo_Endpoint.FirstText(),
          .stream_endpoint = pointer.Stream_Endpoint.FirstText()};
}

void LogPointer(const ContntVersion& version) {
  Log("Content_Base_URL::{}", ContentController::use_base_url);
  Log("EndPoint::{}", *version.endpoint);
  Log("Stream_EndPoint::{}", *version.stream_endpoint);
  Log("Geo_EndPoint::{}", *version.geo_endpoint);
  Log("Wifi Permissions Setup Completed");
}

// Sets `error` unless the pointer names a package and a guide, and the guide can be fetched. A
// venue may stream nothing: its media then come only from the package.
Routine ProbeGuide(ContntVersion version, std::string& error) {
  for (const auto& [field, url] :
       {std::pair{"endpoint", version.endpoint}, std::pair{"geo_endpoint", version.geo_endpoint}}) {
    if (url != "") continue;
    error = fmt::format("The content pointer's \"{}\" holds no address", field);
    co_return;
  }
  const WebRequest probe(*version.geo_endpoint, WebRequest::Method::kGet,
                         ContentController::kMostGuideBytes);
  co_await probe.Finished();
  error = probe.failure();
}

}  // namespace

void ContentController::Initilize() {
  Instance = CreateNode("ContentController").Add<ContentController>();
  // Two copies of the app on one data folder would unpack over each other.
  std::string why_not;
  Instance->writer_lock_ = ContentStore::OnDevice().TakeWriterLock(&why_not);
  if (!Instance->MayWrite()) Log("{}: this instance only reads the content", why_not);
}

void ContentController::CheckForContentUpdate(Component* context, ProgressCallback progress,
                                              GuideCallback completion) {
  downloading_content = false;
  check_routine_.Stop();
  if (current_check_) EndRequests(current_check_);
  SetSlowConnection(false);
  AnswerDeferred();
  current_check_ = std::make_shared<Check>(
      Check{ForContext(context, std::move(progress)), ForContext(context, std::move(completion))});
  check_routine_ = StartRoutine(RunCheck(current_check_));
}

Routine ContentController::RunCheck(CheckPtr check) {
  LogWarning("CheckForContentUpdate!");
  while (!SystemPermissionsManager::Instance->SafeToStartDL) {
    Log("Stalling download");
    // Looked at every frame, so that the check's spinner follows the permission flow's at once.
    const double next_log = Time::Now() + kGatePoll;
    while (!SystemPermissionsManager::Instance->SafeToStartDL && Time::Now() < next_log) {
      co_await NextFrame();
    }
  }
  if (MayWrite()) ContentStore::OnDevice().Recover();
  cleanUpPOIS();
  spinner_open_ = true;
  SpinnerDialog::Instance->showDialog("Checking for new content");
  StartRoutine(Watchdog(check));

  ContentInfoRetrieved = false;
  check->awaiting = "the content pointer from " + AppSpecificProperties::Instance->content_api;
  check->pointer_request = PrismicContentLoader::Instance->LoadContentInfo(
      AppSpecificProperties::Instance->content_api,
      WhileAlive(this,
                 [this](const PrismicContentInfo& info) { PrismicContentInfoReceived(info); }),
      WhileAlive(this,
                 [this, check](const std::string& reason) { OnPointerFailed(check, reason); }));
  while (!ContentInfoRetrieved) co_await Wait(kPointerPoll);
  check->Advanced();
  const ContntVersion version = VersionOf(Info.Data.ContentPointer);
  use_base_url = *version.stream_endpoint;
  LogPointer(version);

  std::string error;
  check->awaiting = "the guide at " + *version.geo_endpoint;
  co_await ProbeGuide(version, error);
  check->Advanced();
  if (error.empty()) {
    Log("Loaded without errors");
    downloading_content = !UseStoredContentIfCurrent(check, version);
  } else if (!FallBackOnStoredGuide(check, error)) {
    co_return;
  }

  Log("DownloadingContent?{}", downloading_content ? "True" : "False");
  if (downloading_content) {
    co_await Download(check, version);
    co_return;
  }
  SystemManager::Instance->setStatusBarVisible();
  check->progress(true, 1, "");
  content_check_complete = true;
  check->waiting = false;
}

void ContentController::StopRunning(const CheckPtr& check) {
  check_routine_.Stop();
  check->pointer_request.Stop();
}

void ContentController::EndRequests(const CheckPtr& check) {
  check->pointer_request.Stop();
  EndGuideRequest(check, "the check has been started again");
}

void ContentController::EndGuideRequest(const CheckPtr& check, std::string_view why) {
  if (!check->guide_request.running()) return;
  Log("The guide at {} has not come, and would change nothing now that {}: its request is ended",
      check->guide_url, why);
  check->guide_request.Stop();
}

void ContentController::PrismicContentInfoReceived(const PrismicContentInfo& I) {
  ContentInfoRetrieved = true;
  Info = I;
}

// A guide that is whole on the device opens without the service; only a device that has nothing
// to show is told of it.
void ContentController::OnPointerFailed(const CheckPtr& check, const std::string& reason) {
  if (check != current_check_ || !check->waiting) return;
  Log("No content pointer from {}: {}", AppSpecificProperties::Instance->content_api, reason);
  StopRunning(check);
  if (OpenStoredGuide(check, "the content service cannot be reached")) return;
  GiveUp(check, Failure::kNoAnswer);
}

bool ContentController::UseStoredContentIfCurrent(const CheckPtr& check,
                                                  const ContntVersion& version) {
  Log("CV EndPoint::{}", *version.endpoint);
  const std::optional<ContntVersion> stored = Load();
  if (!stored || stored->endpoint != version.endpoint) return false;
  curentContntVersion = stored;
  const GuidePtr guide = retrieveMobileInterface();
  if (guide) HandOver(check, guide, Shown::kStored);
  return guide != nullptr;
}

bool ContentController::FallBackOnStoredGuide(const CheckPtr& check, const std::string& error) {
  Log("Error Loading Content::{}", error);
  if (OpenStoredGuide(check, "the guide cannot be fetched")) {
    Log("Successfully retrieved MobileInterface");
    return true;
  }
  Log("Did not retrieve content!");
  Log("No content and cannot download it - Opening wifi screen");
  ShowFailure(check, Failure::kGuideUnreachable);
  return false;
}

bool ContentController::OpenStoredGuide(const CheckPtr& check, std::string_view why) {
  if (check->shown == Shown::kStored) {
    Log("The guide stored on the device stays open, as {}", why);
    return true;
  }
  const GuidePtr guide = retrieveMobileInterface();
  if (!guide) return false;
  Log("Opening the guide stored on the device, as {}", why);
  // Its media are on the device, where they can be read also without a connection, and also
  // while a new package is still on its way.
  downloading_content = false;
  curentContntVersion = Load();
  HandOver(check, guide, Shown::kStored);
  AnswerDeferred();
  return true;
}

// A device that holds an edition opens it once the watchdog's time is up, whatever is still to
// come. Without one, the check is given up once it has stopped moving: a slow download that
// advances is waited for.
Routine ContentController::Watchdog(CheckPtr check) {
  check->Advanced();
  co_await Wait(kWatchdog);
  // A retry has cleared the map behind a modal spinner, so an earlier guide does not excuse it;
  // but a run that has been replaced, or has ended, has nothing more to report.
  if (check != current_check_ || !check->waiting) co_return;
  const bool moving = Time::Now() - check->last_progress < kWatchdog;
  // A package that is on its way goes on, and its guide replaces the stored one once it is in.
  const bool download_goes_on = moving && check->package_asked;
  const std::string why = fmt::format("{}: still waiting for {}",
                                      !moving            ? "the content check does not move"
                                      : download_goes_on ? "the new guide has not come"
                                                         : "the content check is taking too long",
                                      check->awaiting);
  if (OpenStoredGuide(check, why)) {
    if (!download_goes_on) StopRunning(check);
    co_return;
  }
  for (auto quiet = static_cast<Seconds>(Time::Now() - check->last_progress); quiet < kWatchdog;) {
    co_await Wait(kWatchdog - quiet);
    if (check != current_check_ || !check->waiting) co_return;
    quiet = static_cast<Seconds>(Time::Now() - check->last_progress);
  }
  Log("Nothing came for {} s: still waiting for {}", kWatchdog, check->awaiting);
  GiveUp(check, Failure::kNoAnswer);
  check->gave_up_waiting = true;
  check->gave_up_at = Time::Now();
}

void ContentController::Resume(const CheckPtr& check) {
  Log("The download has moved since the check gave up: waiting for it again");
  check->waiting = true;
  check->gave_up_waiting = false;
  check->offered_retry = false;
  spinner_open_ = true;
  SpinnerDialog::Instance->showDialog("Checking for new content");
  StartRoutine(Watchdog(check));
}

void ContentController::HandOver(const CheckPtr& check, GuidePtr guide, Shown shown) {
  CloseSpinner();
  content_check_complete = true;
  check->waiting = false;
  if (guide) check->shown = shown;
  if (guide && shown != Shown::kAnswer) EndGuideRequest(check, "a guide is open");
  // Other failures concern the package, which is still missing when a guide comes.
  if (guide && check->gave_up_waiting) {
    SystemDialog::Instance->Dismiss(FailureTitle(Failure::kNoAnswer));
  }
  Guard([&] { check->completion(std::move(guide)); });
}

void ContentController::CloseSpinner() {
  if (std::exchange(spinner_open_, false)) SpinnerDialog::Instance->closeDialog();
}

void ContentController::GiveUp(const CheckPtr& check, Failure failure) {
  Log("Unable to download content - giving up!");
  ShowFailure(check, failure);
}

void ContentController::ShowFailure(const CheckPtr& check, Failure failure) {
  OfferRetry(check, FailureTitle(failure),
             "To continue ensure you have a connection to the internet and try again.");
}

std::string ContentController::FailureTitle(Failure failure) {
  return fmt::format("Unable to Download Content[#{:04}]", static_cast<int>(failure));
}

void ContentController::OfferRetry(const CheckPtr& check, const std::string& title,
                                   const std::string& text) {
  CloseSpinner();
  check->offered_retry = true;
  check->waiting = false;
  // A later failure of the check takes the place of an earlier one, which would only mislead.
  for (const Failure failure : kFailures) SystemDialog::Instance->Supersede(FailureTitle(failure));
  SystemDialog::Instance->Supersede(kNoSpaceTitle);
  SystemDialog::Instance->Supersede(kNoGuideTitle);
  // The check's callbacks are already tied to their context. A download that advances again is
  // kept: starting it over would throw away what came.
  const Action retry = WhileAlive(this, [this, check] {
    if (check == current_check_ && check->MovedAgain()) return Resume(check);
    CheckForContentUpdate(nullptr, check->progress, check->completion);
  });
  SystemDialog::Instance->showDialog(title, text, "Try Again", retry);
  AnswerDeferred();
}

void ContentController::cleanUpPOIS() { ClearMapLabels(); }

GuidePtr ContentController::retrieveMobileInterface() {
  return GuideIn(ContentStore::OnDevice().content());
}

std::shared_ptr<KioskInterface> ContentController::retrieveKioskInterface() {
  return retrieveMobileInterface();
}

std::string ContentController::ReadAllText(const std::string& FilePath) {
  return ReadFile(FilePath).value_or("");
}

void ContentController::Save(const ContntVersion& cv) { ContentStore::OnDevice().SaveVersion(cv); }

std::optional<ContntVersion> ContentController::Load() {
  return ContentStore::OnDevice().LoadVersion();
}

}  // namespace guide
