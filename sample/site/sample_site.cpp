#include "site/sample_site.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "common/dice.h"
#include "site/programme.h"

namespace sample {
namespace {

using httplib::Request;
using httplib::Response;

constexpr char kHost[] = "127.0.0.1";
constexpr char kApi[] = "/api/v1";
constexpr char kMedia[] = "/media/";
constexpr char kFeeds[] = "/content/mxkweb/api/v1/";
constexpr char kMasterRef[] = "Qu3nbyMasterRef1";
constexpr int kPieceBytes = 256 * 1024;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

void Answer(Response& response, const Json& body) {
  response.set_content(body.dump(), "application/json");
}

Json TextField(const std::string& text) {
  const Json block{{"type", "paragraph"}, {"text", text}, {"spans", Json::array()}};
  return {{"type", "StructuredText"}, {"value", Json::array({block})}};
}

// Named after its content, since the app fetches a package only when its address changes.
std::string PackagePath(const std::string& package) {
  return fmt::format("/packages/{:016x}.zip", Fingerprint(package));
}

}  // namespace

struct SampleSite::Server {
  std::string Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kHost, port, path);
  }

  void ServeContent() {
    http.Get(kApi, [](const Request&, Response& response) {
      const Json master{
          {"id", "master"}, {"ref", kMasterRef}, {"label", "Master"}, {"isMasterRef", true}};
      Answer(response, {{"refs", Json::array({master})}});
    });
    http.Get(std::string(kApi) + "/documents/search", [this](const Request&, Response& response) {
      Json document{{"slugs", Json::array({"quenby"})}};
      document["data"]["content_pointer"] = {
          {"endpoint", TextField(Url(PackagePath(ReadFile(folder / "content.zip"))))},
          {"stream_endpoint", TextField(Url(kMedia))},
          {"geo_endpoint", TextField(Url(kMedia) + "guide.json")}};
      Answer(response, {{"results", Json::array({document})}});
    });
    http.Get("/packages/.*", [this](const Request& request, Response& response) {
      const std::string package = ReadFile(folder / "content.zip");
      if (request.path != PackagePath(package)) {
        response.status = kNotFound;
        return;
      }
      // Counted at the last piece, which a client that hangs up after the headers never reaches.
      response.set_content_provider(
          package.size(), "application/zip",
          [this, package](size_t offset, size_t left, httplib::DataSink& sink) {
            if (left <= kPieceBytes) ++package_downloads;
            return sink.write(package.data() + offset, std::min<size_t>(left, kPieceBytes));
          });
    });
    http.set_mount_point(kMedia, folder / "content/");
  }

  void ServeFeed(const std::string& name, Json (*feed)(Day, const Json&, const std::string&)) {
    http.Get(kFeeds + name, [this, feed](const Request& request, Response& response) {
      const std::optional<Day> day = ParseDay(request.get_param_value("date"));
      if (!day) {
        response.status = kBadRequest;
        return;
      }
      Answer(response, feed(*day, ReadJson(folder / "programme.json"), Url(kMedia)));
    });
  }

  void Bind(int preferred_port) {
    // The library's own options would let two sites share a port.
    http.set_socket_options([this](int socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      // Or the system would take the whole package off our hands, read or not.
      setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kPieceBytes, sizeof kPieceBytes);
      listener = socket;
    });
    const bool preferred = preferred_port > 0 && http.bind_to_port(kHost, preferred_port);
    port = preferred ? preferred_port : http.bind_to_any_port(kHost);
    if (port <= 0) throw std::runtime_error("the sample site cannot listen on loopback");
    // The library queues only five connections, and a list asks for more pictures than that at
    // once.
    listen(listener, SOMAXCONN);
  }

  std::filesystem::path folder;
  httplib::Server http;
  std::thread thread;
  int listener = -1;
  int port = 0;
  std::atomic<int> package_downloads = 0;
};

SampleSite::SampleSite(std::filesystem::path sample_dir, int preferred_port)
    : server_(std::make_unique<Server>()) {
  server_->folder = std::move(sample_dir);
  server_->ServeContent();
  server_->ServeFeed("data.getEventsByDate.json", EventsOn);
  server_->ServeFeed("data.getExhibitionsByDate.json", ExhibitionsOn);
  // An idle connection that is kept alive would hold up the stop for seconds.
  server_->http.set_keep_alive_max_count(1);
  server_->http.set_keep_alive_timeout(1);
  server_->http.set_tcp_nodelay(true);
  server_->Bind(preferred_port);
  server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
  // A stop that came before the server ran would be lost.
  while (!server_->http.is_running()) std::this_thread::yield();
}

SampleSite::~SampleSite() {
  server_->http.stop();
  server_->thread.join();
}

int SampleSite::port() const { return server_->port; }
std::string SampleSite::base_url() const { return server_->Url(""); }
std::string SampleSite::content_api() const { return server_->Url(kApi); }
int SampleSite::package_downloads() const { return server_->package_downloads; }

}  // namespace sample
