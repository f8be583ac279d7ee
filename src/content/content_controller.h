#pragma once

#include "content/content_service.h"
#include "content/content_version.h"
#include "device/native_audio.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "model/guide_records.h"

namespace engine {
class WebRequest;
}

namespace guide {

class FileDownloader;

// Keeps the venue's content on the device up to date, and serves its pictures and audio.
// A `context` is the component that asks: its callbacks run while it is inactive, but not once it
// has been destroyed. It may be null.
class ContentController : public Component {
 public:
  using ProgressCallback =
      std::function<void(bool isDone, float progress, const std::string& status)>;
  using GuideCallback = std::function<void(GuidePtr)>;
  using TextureCallback = std::function<void(TexturePtr)>;
  using PlayerCallback = std::function<void(MediaPlayerPtr)>;

  static inline Handle<ContentController> Instance;
  static inline auto& Downloader = SceneStatic<std::shared_ptr<FileDownloader>>();
  // The base of streamed media.
  static inline std::string& use_base_url = SceneStatic<std::string>();
  // From the decision to download until the package is in place, the stored guide is handed over
  // in its place, or the check restarts.
  static inline bool& downloading_content = SceneStatic(false);
  static inline bool& slow_connection = SceneStatic(false);

  // Hundreds of times the size of a large guide: a larger guide answer is broken, or never ends.
  static constexpr int64_t kMostGuideBytes = 64 * kMegabyte;

  static void Initilize();

  // Hands over the stored guide if it is current, or downloads the new content. `completion` may
  // get two guides, of which the later counts, or null. Failures offer the visitor a retry.
  void CheckForContentUpdate(Component* context, ProgressCallback progress,
                             GuideCallback completion);
  void PrismicContentInfoReceived(const PrismicContentInfo& I);
  // Removes every map label.
  void cleanUpPOIS();

  // Media come from the device or else from the web, and null when there is none to be had. The
  // callback may run before the call returns. Paths are relative to the content folder; the
  // thumbnail operations take the image's own.
  void retrieveContentImageThumbnailInstant(Component* context, const std::string& path,
                                            TextureCallback callback);
  void retrieveContentImageThumbnail(Component* context, const std::string& path,
                                     TextureCallback callback, int bytesPerFrame);
  void retrieveContentImage(Component* context, const std::string& path, TextureCallback callback,
                            int bytesPerFrame);
  // The player is ready to play, and the caller's to destroy.
  void retrieveContentAudio(Component* context, const std::string& path, PlayerCallback callback);

  // Null when the stored guide is missing or unreadable.
  static GuidePtr retrieveMobileInterface();
  static std::shared_ptr<KioskInterface> retrieveKioskInterface();
  // Empty when it cannot be read.
  static std::string ReadAllText(const std::string& FilePath);
  static void Save(const ContntVersion& cv);
  static std::optional<ContntVersion> Load();
  // Both hold up the frame, for a few seconds at most. 0 when the server declares no size, and
  // none when the request fails.
  static std::optional<int> GetFileSizeInMB(const std::string& FN);
  static std::optional<int> GetFileSizeInMB2(const std::string& FN);

  // A plain download of a package, apart from the check.
  void _StartDownload(const std::string& url);
  bool _GetDownloadComplete() const;
  bool _GetDownloadError() const;
  float _GetDownloadProgress() const;
  void _AddFileToDoNotBackUp(const std::string& /*path*/) {}

  // Media are streamed only once this is known.
  std::optional<ContntVersion> curentContntVersion;
  // A guide has been handed over in this run.
  bool content_check_complete = false;

 private:
  // Which guide a check has put on screen.
  enum class Shown {
    kNothing,
    // The guide answer of a new edition, whose package may still be on its way.
    kAnswer,
    // The edition on the device.
    kStored,
    // The guide of a package that has just been unpacked.
    kPackage,
  };
  // One call of CheckForContentUpdate.
  struct Check {
    ProgressCallback progress;
    GuideCallback completion;
    Shown shown = Shown::kNothing;
    // The package has been asked for, and the check goes on for as long as it comes.
    bool package_asked = false;
    bool offered_retry = false;
    // Neither a guide nor a failure has come of it yet.
    bool waiting = true;
    // Its watchdog has given up on it, though a guide may still come.
    bool gave_up_waiting = false;
    // For the log, should the watchdog give up.
    std::string awaiting;
    // When an answer last came, or the package last grew.
    double last_progress = 0;
    double package_grew = 0;
    double gave_up_at = 0;

    // The requests that run beside the check's routine, each ended once nobody waits for it:
    // the content pointer's, which only the routine waits for, and the guide answer's, which
    // changes nothing once the stored edition or the package's guide is open.
    RoutineHandle pointer_request;
    RoutineHandle guide_request;
    std::string guide_url;

    void Advanced() { last_progress = Time::Now(); }
    void PackageGrew() { last_progress = package_grew = Time::Now(); }
    // The download has advanced since the watchdog gave up.
    bool MovedAgain() const { return gave_up_waiting && package_grew > gave_up_at; }
  };
  using CheckPtr = std::shared_ptr<Check>;
  // The numbers that the dialogs' titles show.
  enum class Failure {
    kNoAnswer = 1,
    kGuideUnreachable = 2,
    kDownloadFailed = 3,
    kDownloadNotStarted = 4,
    kUnpackFailed = 5,
  };
  static constexpr Failure kFailures[] = {Failure::kNoAnswer, Failure::kGuideUnreachable,
                                          Failure::kDownloadFailed, Failure::kDownloadNotStarted,
                                          Failure::kUnpackFailed};
  static constexpr char kNoSpaceTitle[] = "Not Enough Space";

  template <class Callback>
  static Callback ForContext(Component* context, Callback callback) {
    return context ? Callback(WhileAlive(context, std::move(callback))) : callback;
  }

  Routine RunCheck(CheckPtr check);
  // Ends the check's routine, and the content pointer's request with it.
  void StopRunning(const CheckPtr& check);
  // Ends what is left of a check that has been replaced.
  static void EndRequests(const CheckPtr& check);
  static void EndGuideRequest(const CheckPtr& check, std::string_view why);
  // Whether this process may change the content on the device.
  bool MayWrite() const { return writer_lock_.has_value(); }
  void OnPointerFailed(const CheckPtr& check, const std::string& reason);
  bool UseStoredContentIfCurrent(const CheckPtr& check, const ContntVersion& version);
  bool FallBackOnStoredGuide(const CheckPtr& check, const std::string& error);
  // Hands over the guide on the device, if it reads, in place of what the check could not get.
  bool OpenStoredGuide(const CheckPtr& check, std::string_view why);
  Routine Watchdog(CheckPtr check);
  // After the watchdog gave up on a download that has moved since.
  void Resume(const CheckPtr& check);
  void HandOver(const CheckPtr& check, GuidePtr guide, Shown shown);
  void CloseSpinner();
  void GiveUp(const CheckPtr& check, Failure failure);
  void ShowFailure(const CheckPtr& check, Failure failure);
  static std::string FailureTitle(Failure failure);
  void OfferRetry(const CheckPtr& check, const std::string& title, const std::string& text);

  Routine Download(CheckPtr check, ContntVersion version);
  Routine DownloadGuide(CheckPtr check, std::string url);
  // A guide answer that came to nothing, for the reason given.
  void OnGuideMissing(const CheckPtr& check, const std::string& url, const std::string& reason,
                      bool answered);
  Routine WatchDownload(CheckPtr check, const WebRequest& request);
  Routine Unpack(CheckPtr check, ContntVersion version, std::string_view package);
  void OnDownloadFailed(const CheckPtr& check, const std::string& reason);
  // The stored edition if there is one, or else the visitor is asked to free the room.
  void RefuseForSpace(const CheckPtr& check, const std::string& endpoint, int megabytes);
  void EndProgress(const CheckPtr& check);
  static void SetSlowConnection(bool slow);

  // A picture or a sound asked for while a download runs, that had no answer yet.
  struct Deferred {
    std::string path;
    // Asks again, once the download has ended.
    std::function<void()> ask_again;
    // Answers none, when the download has failed.
    std::function<void()> answer_none;
  };
  // Without a chunk size, a file on the device is read at once.
  void RetrievePicture(const std::string& path, TextureCallback callback,
                       std::optional<int> bytes_per_frame);
  void RetrieveAudio(const std::string& path, PlayerCallback callback);
  // Streams from the web if there is an address; an answer of none while a download runs, or no
  // address, waits for the download's end and then asks again. An answer of none after it uses
  // the file on the device, if there is one by then.
  template <class Answer>
  void StreamOrDefer(const std::optional<std::string>& url, const std::string& path,
                     std::function<void()> ask_again, std::function<void(Answer)> callback,
                     Routine (*stream)(std::string, std::function<void(Answer)>));
  void Defer(Deferred request);
  // Once the download has ended, however it ended.
  void AnswerDeferred();
  std::optional<std::string> StreamUrl(const std::string& path) const;

  std::vector<Deferred> deferred_;
  CheckPtr current_check_;
  RoutineHandle check_routine_;
  PrismicContentInfo Info;
  bool ContentInfoRetrieved = false;
  bool spinner_open_ = false;
  // Held for as long as this process may write the content folder; none while another one does.
  std::optional<FileLock> writer_lock_;
};

}  // namespace guide
