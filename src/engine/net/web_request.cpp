/*
 * Runs the scene's HTTP requests side by side on one curl multi handle, without threads of its
 * own. A `WebRequest` creates a `Transfer`, which sets up a curl handle and adds it to the shared
 * `Pool`; `Network` advances the pool in each input phase. Curl then hands header lines and body
 * bytes to the `Transfer`, and `Pool::End` passes the outcome to `Complete`, which sets `done` and
 * `error`. The pool and curl hold bare pointers to the `Transfer`, so it has to leave the pool
 * before it is destroyed.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <cstring>

#include "engine/bridge/device.h"
#include "engine/net/url.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kConnectLimitSeconds = 20;
// A transfer fails after this long below one byte a second, so a slow download may take any time
// as long as it moves.
constexpr long kStallLimitSeconds = 30;
constexpr long kMostRedirects = 10;
constexpr long kConnectionsPerHost = 6;
constexpr long kReceiveBufferBytes = 256 * 1024;
// Checked between rounds of work, so a frame may run somewhat over it.
constexpr std::chrono::milliseconds kReceiveTimePerFrame{4};
constexpr Seconds kBlockingPollStep = 0.05f;
constexpr char kProtocols[] = "http,https";
constexpr char kOffline[] = "No internet connection";

bool Offline() { return Device::Get().InternetReachability() == Reachability::kNone; }

// Grows in place where it can: a std::string would hold a large download twice while it moves.
class Body {
 public:
  // It grows to no more than `most` bytes.
  bool Append(std::string_view bytes, size_t most) {
    // Before the first block there is no address to give to `memcpy`.
    if (bytes.empty()) return true;
    if (size_ + bytes.size() > capacity_) {
      // Asks for half as much again as is needed, but not beyond `most`. With 100 bytes held and
      // 100 arriving it takes 300, or 250 if that is the most.
      const size_t wanted =
          std::max(std::min((size_ + bytes.size()) * 3 / 2, most), size_ + bytes.size());
      void* grown = std::realloc(data_.get(), wanted);
      // The old block is untouched and still owned, so what had arrived stays readable.
      if (!grown) return false;
      // `realloc` has already dealt with the old block; letting `reset` free it would free it
      // twice.
      data_.release();
      data_.reset(static_cast<char*>(grown));
      capacity_ = wanted;
    }
    std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
    return true;
  }
  std::string_view view() const { return {data_.get(), size_}; }
  size_t size() const { return size_; }

 private:
  std::unique_ptr<char, void (*)(void*)> data_{nullptr, std::free};
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// The connections and the transfers on them. Requests share it, so they may outlive the scene.
class Pool {
 public:
  using Completion = std::function<void(std::string error)>;

  // Requests beyond this wait in curl's own queue and still count as busy.
  Pool() { curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost); }

  bool busy() const { return !running_.empty(); }
  void Add(CURL* handle, Completion completion) {
    running_[handle] = std::move(completion);
    curl_multi_add_handle(multi_.get(), handle);
  }
  // Does nothing for a transfer that has ended.
  void End(CURL* handle, std::string error) {
    // Taken out before the completion runs, so that a completion is called once at most, whoever
    // ends the transfer.
    const auto entry = running_.extract(handle);
    if (!entry) return;
    // Curl lets go of the handle first, since its owner may free it once this returns.
    curl_multi_remove_handle(multi_.get(), handle);
    entry.mapped()(std::move(error));
  }
  bool Await(Seconds limit) {
    int ready = 0;
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit * 1000), &ready);
    return ready > 0;
  }
  // Going offline ends all transfers at once rather than leaving each to its time limit. Otherwise
  // it keeps receiving while data is waiting, so that a fast download gets more than one buffer
  // per frame, and stops when nothing is ready or the frame's time is spent.
  void Advance() {
    while (busy() && Offline()) End(running_.begin()->first, kOffline);
    const auto deadline = Clock::now() + kReceiveTimePerFrame;
    while (busy()) {
      Perform();
      if (Clock::now() > deadline || !Await(0)) return;
    }
  }

 private:
  void Perform() {
    int ignored = 0;
    curl_multi_perform(multi_.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &ignored)) {
      // Copied out, as the message does not survive the removal of its handle in `End`.
      const CURLcode result = message->data.result;
      End(message->easy_handle, result == CURLE_OK ? "" : curl_easy_strerror(result));
    }
  }

  static CURLM* NewMulti() {
    // Curl's global set-up must come before its first handle; the static runs it once.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{NewMulti(), curl_multi_cleanup};
  std::map<CURL*, Completion> running_;
};

// Drives the scene's pool.
struct Network : SceneSystem {
  void Step(Phase phase) override {
    if (phase == Phase::kInput) pool->Advance();
  }

  const std::shared_ptr<Pool> pool = std::make_shared<Pool>();
};

}  // namespace

// One request's handle and what it has received.
class WebRequest::Transfer {
 public:
  // No limit counts as the largest number and a negative one as 0. A request turned down here
  // never enters the pool, so `End` in the destructor finds nothing to do.
  Transfer(const std::string& url, Method method, std::optional<int64_t> most_bytes)
      : url(url),
        method_(method),
        most_bytes_(std::max<int64_t>(most_bytes.value_or(INT64_MAX), 0)) {
    if (!IsWebUrl(url) || Offline()) {
      Complete(IsWebUrl(url) ? kOffline : "Not an http or https address");
      return;
    }
    Configure(url);
    pool->Add(handle.get(), [this](std::string failure) { Complete(std::move(failure)); });
  }
  // Runs while the members still exist, because ending an unfinished transfer calls `Complete` on
  // this object.
  ~Transfer() { pool->End(handle.get(), "Abandoned"); }

  // Its own share, which keeps the pool alive when the scene's systems go first.
  const std::shared_ptr<Pool> pool = Scene::System<Network>().pool;
  const std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
  const std::string url;
  bool done = false;
  std::string error;
  Body body;
  std::optional<int64_t> content_length;
  // The answer was larger than allowed.
  bool refused = false;

 private:
  void Configure(const std::string& url) {
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long` and
    // callbacks as plain function pointers, which the unary + makes of the lambdas.
    const auto set = [this](CURLoption option, auto value) {
      curl_easy_setopt(handle.get(), option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_NOBODY, long{method_ == Method::kHead});
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_CONNECTTIMEOUT, kConnectLimitSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallLimitSeconds);
    set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    set(CURLOPT_USERAGENT, "VisitorGuide/1.0");
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request waits for its name look-up.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, Transfer* self) {
          // Any count other than the size makes curl abort the transfer with a write error.
          return self->OnHeaderLine({data, size}) ? size : 0;
        });
    set(CURLOPT_WRITEDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, Transfer* self) {
          return self->Receive({data, size}) ? size : 0;
        });
  }

  long Status() const {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  // False hangs up.
  bool OnHeaderLine(std::string_view line) {
    // Acts on the blank line that ends the headers of the final answer. In a redirect from 301 to
    // 200, the first blank line is passed over, so the length is that of the 200.
    const long status_class = Status() / 100;
    const bool is_final_answer = status_class != 1 && status_class != 3;
    if (!Trimmed(line).empty() || !is_final_answer) return true;
    curl_header* header = nullptr;
    if (curl_easy_header(handle.get(), "Content-Length", 0, CURLH_HEADER, -1, &header) ==
        CURLHE_OK) {
      content_length = ParseNumber<int64_t>(header->value);
    }
    // An undeclared length compares as less than any number, and `Receive` does the counting
    // instead.
    if (content_length > most_bytes_) return Refuse();
    // Hanging up on purpose also looks like a write error to curl; the flag lets `Complete` tell
    // the two apart.
    hung_up_ = method_ == Method::kGetHeaders;
    return !hung_up_;
  }

  // False hangs up.
  bool Receive(std::string_view bytes) {
    // Counted before it is stored: 900 bytes held and 200 arriving are refused at a limit of 1000.
    // This also catches an answer that declared no length.
    if (static_cast<int64_t>(body.size() + bytes.size()) > most_bytes_) return Refuse();
    return body.Append(bytes, static_cast<size_t>(most_bytes_));
  }

  bool Refuse() {
    refused = true;
    body = Body();
    return false;
  }

  // The order decides which reason is shown. A refusal replaces curl's write error, an intended
  // hang-up drops it, and the status counts only when nothing else went wrong, so a complete 404
  // page gives "HTTP 404".
  void Complete(std::string failure) {
    done = true;
    if (refused) {
      error = fmt::format("the answer is larger than the {} bytes allowed", most_bytes_);
    } else if (!hung_up_) {
      error = std::move(failure);
    }
    if (error.empty() && Status() / 100 != 2) error = fmt::format("HTTP {}", Status());
  }

  Method method_;
  int64_t most_bytes_;
  bool hung_up_ = false;
};

WebRequest::WebRequest(std::string_view url, Method method, std::optional<int64_t> most_bytes)
    : transfer_(std::make_unique<Transfer>(WellFormedUrl(Trimmed(url)), method, most_bytes)) {}

WebRequest::~WebRequest() = default;

bool WebRequest::AnyUnderWay() { return Scene::System<Network>().pool->busy(); }

void WebRequest::WaitForActivity(Seconds limit) { Scene::System<Network>().pool->Await(limit); }

Routine WebRequest::Finished() const {
  // Yields at least once, even for a request that failed in its constructor.
  do {
    co_await NextFrame();
  } while (!done());
}

bool WebRequest::BlockUntilFinished(Seconds limit) {
  Pool& pool = *transfer_->pool;
  const auto start = Clock::now();
  // This advances the whole pool, so other requests may finish meanwhile. True means that the
  // request has ended, not that it succeeded.
  for (pool.Advance(); !done(); pool.Advance()) {
    const Seconds left = limit - std::chrono::duration<Seconds>(Clock::now() - start).count();
    if (left <= 0) {
      // Ends in `Complete`, so the request is done and failed when this returns.
      pool.End(transfer_->handle.get(), "Timeout was reached");
      return false;
    }
    // Short sleeps, so that `Advance` soon notices a lost connection.
    pool.Await(std::min(left, kBlockingPollStep));
  }
  return true;
}

bool WebRequest::done() const { return transfer_->done; }

const std::string& WebRequest::error() const { return transfer_->error; }

bool WebRequest::refused() const { return transfer_->refused; }

std::string WebRequest::failure() const {
  return failed() ? fmt::format("{}: {}", transfer_->url, error()) : "";
}

std::string_view WebRequest::body() const { return transfer_->body.view(); }

std::optional<int64_t> WebRequest::content_length() const { return transfer_->content_length; }

float WebRequest::progress() const {
  // Success is 1 even without a declared length; a failed request keeps the share that arrived,
  // such as 0.25 for 50 of 200 bytes.
  if (done() && !failed()) return 1;
  const int64_t total = content_length().value_or(0);
  return total > 0 ? Clamp01(static_cast<double>(body().size()) / total) : 0;
}

}  // namespace engine
