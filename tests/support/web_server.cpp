/*
 * Runs an HTTP or HTTPS server on a thread of its own and plays back the answers that a test has
 * queued. A request is counted and matched to an answer under the lock, then answered outside it,
 * so that one held back does not block the others. Answers that hang or run without end watch a
 * shared stop flag, which the destructor sets before it joins the thread. Trickle paces the pieces
 * of an answer from the test's side.
 */
#include "support/web_server.h"

#include <httplib.h>

namespace support {
namespace {

// The certificate is its own issuer, so a client that checks the chain refuses it. The SSL context
// takes references of its own, which lets both pointers be freed here.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct WebServer::State {
  // Looks for the whole target first, then for the path without its query. With answers A and B
  // queued, three requests get A, B and B. The answer is copied, since the queue may change once
  // the lock is gone.
  Answer NextAnswer(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    ++requests[request.target];
    // Requests that come side by side take their answers in no set order, unless the query tells
    // them apart.
    const auto served = answers.find(request.target);
    // An unknown path gets an empty queue here, which the next line turns into the 404 page.
    std::vector<Answer>& queue = served != answers.end() ? served->second : answers[request.path];
    if (queue.empty()) return {.body = "<h1>Not found</h1>", .status = 404};
    const Answer answer = queue.front();
    if (queue.size() > 1) queue.erase(queue.begin());
    return answer;
  }

  // The first case that fits wins: a redirect ignores the status and body, and an answer sent in
  // pieces ignores `declared_length` and `hangs`.
  void Respond(const Answer& answer, const std::string& path, httplib::Response& response) {
    if (answer.before) answer.before();
    if (!answer.redirect.empty()) return response.set_redirect(answer.redirect);
    response.status = answer.status;
    if (answer.endless) return Endless(answer, path, response);
    if (answer.piece > 0) return Trickle(answer, response);
    if (!answer.declared_length && !answer.hangs) return response.set_content(answer.body, kType);
    // A hanging answer without a declared length promises one byte too many, 4 for "abc", so the
    // client goes on waiting for it.
    response.set_content_provider(answer.declared_length.value_or(answer.body.size() + 1), kType,
                                  [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.body.size());
                                    // Sleeps until the destructor sets the flag. Returning false
                                    // then cuts the connection.
                                    if (answer.hangs) stopping.wait(false);
                                    return false;
                                  });
  }

  static void Trickle(const Answer& answer, httplib::Response& response) {
    response.set_content_provider(
        answer.body.size(), kType, [answer](size_t offset, size_t, httplib::DataSink& sink) {
          if (answer.before_piece) answer.before_piece();
          // The last piece may be shorter: 10 bytes in pieces of 4 go out as 4, 4 and 2.
          const size_t length = std::min(answer.piece, answer.body.size() - offset);
          return sink.write(answer.body.data() + offset, length);
        });
  }

  void Endless(const Answer& answer, const std::string& path, httplib::Response& response) {
    {
      const std::lock_guard lock(mutex);
      // Counted before sending starts and taken back by the callback below when the response is
      // done with, however it ended. StopsSending relies on the two being paired.
      ++sending[path];
    }
    const auto blanks =
        std::make_shared<std::string>(answer.piece ? answer.piece : kEndlessPiece, ' ');
    response.set_chunked_content_provider(
        kType,
        [this, answer, blanks](size_t offset, httplib::DataSink& sink) {
          // The body goes out whole and does not wait for `before_piece`; the blanks start with
          // the next call.
          if (offset == 0 && !answer.body.empty()) {
            return sink.write(answer.body.data(), answer.body.size());
          }
          if (stopping || offset >= kEndlessBound) return false;
          if (answer.before_piece) answer.before_piece();
          return sink.write(blanks->data(), blanks->size());
        },
        [this, path](bool) {
          {
            const std::lock_guard lock(mutex);
            --sending[path];
          }
          sent.notify_all();
        });
  }

  static constexpr char kType[] = "application/octet-stream";
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread thread;
  std::atomic<bool> stopping = false;
  // Guards the three maps below, which the test's thread and the server's threads share.
  std::mutex mutex;
  std::map<std::string, std::vector<Answer>> answers;
  std::map<std::string, int> requests;
  std::map<std::string, int> sending;
  std::condition_variable sent;
};

WebServer::WebServer(Security security) : state_(std::make_unique<State>()) {
  const bool plain = security == Security::kPlain;
  state_->server = plain ? std::make_unique<httplib::Server>() : SelfSignedServer();
  httplib::Server& server = *state_->server;
  // An idle connection would hold up the server's end.
  server.set_keep_alive_max_count(1);
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    state_->Respond(state_->NextAnswer(request), request.path, response);
  });
  // Binding first settles the port, so the address is known before the thread starts to listen.
  state_->origin = std::string(plain ? "http" : "https") +
                   "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // Hanging answers must be woken before the join, which waits for them. The flag does not end a
  // wait in `before` or `before_piece`, so an AnswerHold or Trickle in use has to be released by
  // now.
  state_->stopping = true;
  state_->stopping.notify_all();
  state_->server->stop();
  state_->thread.join();
}

std::string WebServer::Url(std::string_view path) const {
  return state_->origin + std::string(path);
}

void WebServer::ServeInTurn(const std::string& path, std::vector<Answer> answers) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[path] = std::move(answers);
}

int WebServer::Requests(const std::string& target) const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests[target];
}

bool WebServer::StopsSending(const std::string& path) const {
  constexpr auto kPatience = std::chrono::seconds(10);
  std::unique_lock lock(state_->mutex);
  // The lock is let go during the wait, so the sender can lower its count. A path without endless
  // answers is at 0 and returns at once.
  return state_->sent.wait_for(lock, kPatience, [&] { return state_->sending[path] == 0; });
}

struct Trickle::State {
  std::mutex mutex;
  std::condition_variable changed;
  int allowed = 0;
};

Trickle::Trickle() : state_(std::make_shared<State>()) {}

std::function<void()> Trickle::Waiter() const {
  // Shares the state, so a server thread can still be inside the wait when the Trickle itself is
  // gone.
  return [state = state_] {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [&] { return state->allowed > 0; });
    --state->allowed;
  };
}

void Trickle::Let(int pieces) {
  {
    const std::lock_guard lock(state_->mutex);
    // Open may be called twice, by a test and by the destructor. Two times 1 << 30 would overflow
    // an int, hence the 64-bit sum and the cap.
    state_->allowed = std::min<int64_t>(int64_t{state_->allowed} + pieces, 1 << 30);
  }
  state_->changed.notify_all();
}

}  // namespace support
