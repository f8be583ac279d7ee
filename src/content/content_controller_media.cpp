// Pictures and audio, from the device or from the web.

#include <fstream>

#include "content/content_controller.h"
#include "content/content_store.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"

namespace guide {
namespace {

constexpr Seconds kPlayerPoll = 0.5f;

std::string ThumbnailOf(const std::string& image) {
  if (image.empty()) return "";
  const Path path(image);
  return path.parent_path() / ("thumbnail" + path.extension().string());
}

// `what` names the picture for the log: "the picture " and its file, or "the picture at " and its
// address.
TexturePtr DecodeOrSay(std::string_view bytes, const std::string& what) {
  std::string refusal;
  TexturePtr picture = Texture::Decode(bytes, &refusal);
  if (!picture) LogWarning("Cannot read {}: {}", what, refusal);
  return picture;
}

// None while a download runs: the files on the device then belong to an older guide.
std::optional<Path> LocalFile(std::string_view path) {
  if (ContentController::downloading_content) return std::nullopt;
  while (path.starts_with('/')) path.remove_prefix(1);
  const std::optional<Path> file = PathInside(ContentStore::OnDevice().content(), path);
  return file && IsFile(*file) ? file : std::nullopt;
}

Routine ReadPicture(Path path, ContentController::TextureCallback callback, int bytes_per_frame) {
  std::string bytes;
  std::vector<char> chunk(std::max(bytes_per_frame, 1));
  for (std::ifstream file(path, std::ios::binary);
       file.read(chunk.data(), std::ssize(chunk)).gcount() > 0;) {
    bytes.append(chunk.data(), file.gcount());
    co_await NextFrame();
  }
  callback(DecodeOrSay(bytes, "the picture " + path.string()));
}

Routine StreamPicture(std::string url, ContentController::TextureCallback callback) {
  const WebRequest request(url, WebRequest::Method::kGet, kMostPictureFileBytes);
  co_await request.Finished();
  if (request.failed()) {
    LogWarning("Cannot stream a picture: {}", request.failure());
    co_return callback(nullptr);
  }
  callback(DecodeOrSay(request.body(), "the picture at " + url));
}

Routine PrepareAudio(std::string url, ContentController::PlayerCallback callback) {
  MediaPlayerPtr player = NativeAudio::NativeAudioPlugin::StreamAudio(url);
  while (!player->IsReadyToPlay()) {
    if (player->HasFailed()) {
      LogWarning("Cannot play {}", url);
      co_return callback(nullptr);
    }
    co_await Wait(kPlayerPoll);
  }
  callback(std::move(player));
}

}  // namespace

void ContentController::retrieveContentImageThumbnailInstant(Component* context,
                                                             const std::string& path,
                                                             TextureCallback callback) {
  RetrievePicture(ThumbnailOf(path), ForContext(context, std::move(callback)), std::nullopt);
}

void ContentController::retrieveContentImageThumbnail(Component* context, const std::string& path,
                                                      TextureCallback callback, int bytesPerFrame) {
  retrieveContentImage(context, ThumbnailOf(path), std::move(callback), bytesPerFrame);
}

void ContentController::retrieveContentImage(Component* context, const std::string& path,
                                             TextureCallback callback, int bytesPerFrame) {
  RetrievePicture(path, ForContext(context, std::move(callback)), bytesPerFrame);
}

void ContentController::RetrievePicture(const std::string& path, TextureCallback callback,
                                        std::optional<int> bytes_per_frame) {
  const std::optional<Path> file = LocalFile(path);
  if (file && bytes_per_frame) {
    StartRoutine(ReadPicture(*file, std::move(callback), *bytes_per_frame));
  } else if (file) {
    callback(DecodeOrSay(ReadFile(*file).value_or(""), "the picture " + file->string()));
  } else {
    StreamOrDefer<TexturePtr>(
        StreamUrl(path), path,
        [this, path, callback, bytes_per_frame] {
          RetrievePicture(path, callback, bytes_per_frame);
        },
        callback, StreamPicture);
  }
}

template <class Answer>
void ContentController::StreamOrDefer(const std::optional<std::string>& url,
                                      const std::string& path, std::function<void()> ask_again,
                                      std::function<void(Answer)> callback,
                                      Routine (*stream)(std::string, std::function<void(Answer)>)) {
  const Deferred request{path, std::move(ask_again), [callback] { callback(nullptr); }};
  if (url) {
    StartRoutine(stream(*url, [this, callback, request](Answer answer) {
      if (answer) return callback(std::move(answer));
      if (downloading_content) return Defer(request);
      // A stream may fail long after it was asked for, when the package has brought the file.
      if (LocalFile(request.path)) return request.ask_again();
      callback(nullptr);
    }));
  } else if (downloading_content) {
    Defer(request);
  } else {
    callback(nullptr);
  }
}

// The package being downloaded may well hold it.
void ContentController::Defer(Deferred request) {
  // A process that leaves the content to another one never gets the package.
  if (!MayWrite()) return request.answer_none();
  Log("{} is asked for again once the download has ended", request.path);
  deferred_.push_back(std::move(request));
}

void ContentController::AnswerDeferred() {
  for (const Deferred& request : std::exchange(deferred_, {})) {
    (downloading_content ? request.answer_none : request.ask_again)();
  }
}

void ContentController::retrieveContentAudio(Component* context, const std::string& path,
                                             PlayerCallback callback) {
  RetrieveAudio(path, ForContext(context, std::move(callback)));
}

void ContentController::RetrieveAudio(const std::string& path, PlayerCallback callback) {
  if (const std::optional<Path> file = LocalFile(path)) {
    StartRoutine(PrepareAudio("file://" + file->string(), std::move(callback)));
    return;
  }
  StreamOrDefer<MediaPlayerPtr>(
      StreamUrl(path), path, [this, path, callback] { RetrieveAudio(path, callback); }, callback,
      PrepareAudio);
}

std::optional<std::string> ContentController::StreamUrl(const std::string& path) const {
  if (!curentContntVersion || path.empty()) return std::nullopt;
  const auto base = ResolveUrl(use_base_url, curentContntVersion->stream_endpoint.value_or(""));
  const auto url = base ? ResolveUrl(*base, path) : std::nullopt;
  // A path may bring its own scheme, and "file:" would open any file on the device.
  return url && IsWebUrl(*url) ? url : std::nullopt;
}

}  // namespace guide
