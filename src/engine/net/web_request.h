#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace engine {

// An HTTP or HTTPS request. It advances at the start of each frame and is abandoned with this
// object, so one that is a routine's local ends with the routine:
//   WebRequest request(url);
//   co_await request.Finished();
//   if (request.failed()) ...
class WebRequest {
 public:
  enum class Method {
    kGet,
    kGetHeaders,  // a GET that hangs up before the body
    kHead,
  };

  // It has failed at once when the URL is not http or https, or the device is offline. An answer
  // that declares or brings more than `most_bytes` fails as soon as it does, so that one that
  // never ends takes no more memory than that.
  explicit WebRequest(std::string_view url, Method method = Method::kGet,
                      std::optional<int64_t> most_bytes = std::nullopt);
  ~WebRequest();

  // Whether any request of the scene is under way.
  static bool AnyUnderWay();
  // Sleeps until a request has something to do, or for `limit` of real time.
  static void WaitForActivity(Seconds limit);

  Routine Finished() const;
  // Holds up the frame. The request fails if it takes more than `limit` of real time, and then
  // this returns false.
  bool BlockUntilFinished(Seconds limit);

  bool done() const;
  // No connection, a bad certificate, a status other than 2xx, a body stalled or cut short, or
  // one larger than allowed.
  bool failed() const { return !error().empty(); }
  const std::string& error() const;
  // Whether it failed for an answer larger than allowed.
  bool refused() const;
  // The address and the error, for a log line; empty unless it failed.
  std::string failure() const;
  // What has arrived so far, an error page too; nothing of an answer refused for its size. It
  // lasts as long as the request.
  std::string_view body() const;
  std::optional<int64_t> content_length() const;
  // 0 to 1. Without a declared length it is 0 until the end.
  float progress() const;

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
