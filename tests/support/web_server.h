#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

// A real web server on loopback. Answers are served for a path with its query, or else for the
// path whatever the query. A path that has no answer gives a 404 page.
class WebServer {
 public:
  enum class Security { kPlain, kSelfSigned };
  // What the server sends.
  struct Answer {
    std::string body;
    int status = 200;
    std::string redirect;
    // More than the body holds: the connection is then cut, or with `hangs` kept open.
    std::optional<size_t> declared_length;
    bool hangs = false;
    // Runs on the server's thread before the answer is sent.
    std::function<void()> before;
    // With a size, the body goes in pieces of it, each after `before_piece` has returned.
    size_t piece = 0;
    std::function<void()> before_piece;
    // After the body, blanks without end, in pieces of `piece` (or of kEndlessPiece) paced by
    // `before_piece`. It ends only when the client hangs up or the server stops, or at
    // kEndlessBound, when the connection is cut.
    bool endless = false;
  };
  static constexpr size_t kEndlessPiece = 64 * 1024;
  static constexpr size_t kEndlessBound = 256 * 1024 * 1024;

  explicit WebServer(Security security = Security::kPlain);
  ~WebServer();

  std::string Url(std::string_view path) const;
  void Serve(const std::string& path, Answer answer) { ServeInTurn(path, {std::move(answer)}); }
  // One for each request, in the order in which the server reads them; the last is repeated.
  // `path` may hold a query.
  void ServeInTurn(const std::string& path, std::vector<Answer> answers);
  // How often that path, with its query, has been requested.
  int Requests(const std::string& target) const;
  // Waits, a few seconds at most, until no endless answer is being sent for that path, whatever
  // the query; false if one still is.
  bool StopsSending(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Holds back the answers that wait on it until it is released, or ends.
class AnswerHold {
 public:
  ~AnswerHold() { Release(); }
  // For an answer's `before`.
  std::function<void()> Waiter() const {
    return [released = released_] { released.wait(); };
  }
  void Release() {
    if (!std::exchange(done_, true)) release_.set_value();
  }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
  bool done_ = false;
};

// Lets the pieces of a slow answer through one at a time, as a test asks; all of them once it ends.
class Trickle {
 public:
  Trickle();
  ~Trickle() { Open(); }
  // For an answer's `before_piece`.
  std::function<void()> Waiter() const;
  void Let(int pieces);
  void Open() { Let(1 << 30); }

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace support
