/*
 * Measures two costs of loading content and hands them to bench::Report with the bars above them.
 * One benchmark builds guide texts of 1,000 and 10,000 POIs in memory and compares the times to
 * parse and index them. The other zips a large file, serves it from a loopback server and steps a
 * scene until a routine has fetched and unpacked it, then reads the process's peak memory from
 * /proc. The second depends on order: bind, serve, reset the peak, read the idle level, run, read
 * the peak, stop.
 */
#include <httplib.h>
#include <zip.h>

#include <fstream>

#include "content/package_unpacker.h"
#include "engine/net/web_request.h"
#include "figure.h"
#include "model/guide_index.h"
#include "model/guide_parser.h"

namespace guide {
namespace {

constexpr int kPoisPerZone = 20;
constexpr int kSmallGuidePois = 1'000;
// Linear work would give about 10 and quadratic work about 100, so 12 leaves a little room for
// noise and still catches faster growth.
constexpr double kMostTimeForTenTimesThePois = 12;
constexpr int64_t kPackageMegabytes = 200;
constexpr double kMostMegabytesBeyondThePackage = 64;

// The count must be a positive multiple of kPoisPerZone, because a zone is closed just after its
// twentieth POI. 1,000 POIs give 50 zones with ids 1, 21, 41 and so on, while minors run down from
// 1,000 to 1. Each text is an empty string padded to 400 letters.
std::string GuideWith(int pois) {
  std::string zones;
  for (int id = 0; id < pois; ++id) {
    if (id % kPoisPerZone == 0)
      zones += fmt::format(R"({{"id": {0}, "major": {0}, "pois": [)", id + 1);
    zones += fmt::format(R"({{"id": {0}, "minor": {1}, "point": {{"lat": 42.4, "long": -73.2}},
        "images": [{{"image": "works/{0}/a.jpg"}}],
        "lat_objects": [{{"title": "Work {0}", "text": "{2:x<400}"}}]}})",
                         id, pois - id, "");
    zones += (id + 1) % kPoisPerZone == 0 ? "]}," : ",";
  }
  // Drops the comma after the last zone, which JSON does not allow.
  zones.pop_back();
  return R"({"zone": {"zones": [)" + zones + "]}}";
}

double SecondsToIndex(const std::string& json) {
  // Built outside the timed work, as is its destruction; the parsed guide is a temporary and is
  // freed within it.
  GuideIndex index;
  return bench::SecondsFor([&] { index.Index(*ParseGuide(json)); });
}

void ParseAndIndexTenTimesThePois(benchmark::State& state) {
  const std::string small = GuideWith(kSmallGuidePois), large = GuideWith(10 * kSmallGuidePois);
  double best_small = kInfinity, best_large = kInfinity;
  for (auto _ : state) {
    // The fastest of the runs is kept, since interruptions can just add time.
    best_small = std::min(best_small, SecondsToIndex(small));
    best_large = std::min(best_large, SecondsToIndex(large));
  }
  bench::Report("Parsing and indexing ten times the POIs, times as long", best_large / best_small,
                kMostTimeForTenTimesThePois,
                fmt::format("{:.1f} / {:.1f} ms", best_large * 1000, best_small * 1000));
}
BENCHMARK(ParseAndIndexTenTimesThePois)->Iterations(15)->Unit(benchmark::kMillisecond);

double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  // Stays 0 if the key is not found, because the read below then fails on an exhausted stream.
  double kilobytes = 0;
  while (status >> word && word != key) continue;
  status >> kilobytes;
  return kilobytes / 1024;
}

Path MakePackage(const Path& folder) {
  const Path track = folder / "track.mp3", package = folder / "package.zip";
  WriteFileAtomically(track, "");
  std::filesystem::resize_file(track, kPackageMegabytes * kMegabyte);
  zip_t* archive = zip_open(package.c_str(), ZIP_CREATE, nullptr);
  zip_file_add(archive, "track.mp3", zip_source_file(archive, track.c_str(), 0, 0), 0);
  // The entry is all zeros and would shrink to almost nothing if compressed; stored, it keeps the
  // package at its full size.
  zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
  zip_close(archive);
  return package;
}

// The parameters are taken by value so that they live in the coroutine's frame across its
// suspensions.
Routine DownloadAndUnpack(std::string url, Path folder) {
  const WebRequest request(url);
  co_await request.Finished();
  const std::function<void(float)> ignore = [](float) {};
  co_await UnpackPackage(request.body(), folder, FreeBytes(folder), ignore);
}

void PeakMemoryOfADownloadAndUnpack(benchmark::State& state) {
  const TemporaryFolder folder;
  // The handler reads this stream through once, so the benchmark can serve a single iteration.
  std::ifstream package(MakePackage(folder.path()), std::ios::binary);
  // Sent piecemeal and without a length: the server holds nothing, and the client cannot plan.
  httplib::Server server;
  server.set_keep_alive_max_count(1);
  server.Get("/", [&](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("application/zip", [&](size_t, httplib::DataSink& sink) {
      char piece[65536];
      if (package.read(piece, sizeof piece).gcount() > 0)
        return sink.write(piece, package.gcount());
      sink.done();
      return true;
    });
  });
  const std::string url = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  const std::jthread serving([&] { server.listen_after_bind(); });

  Scene scene({});
  std::ofstream("/proc/self/clear_refs") << 5;  // forgets the peak so far
  const double idle = StatusMegabytes("VmRSS:");
  for (auto _ : state) {
    const RoutineHandle run = CreateNode("Host").Add<Component>().StartRoutine(
        DownloadAndUnpack(url, folder.path() / "content"));
    while (run.running()) scene.Step(1.0f / 60);
  }
  bench::Report("Peak memory of a download and unpack, MB beyond the package",
                StatusMegabytes("VmHWM:") - idle - kPackageMegabytes,
                kMostMegabytesBeyondThePackage);
  if (!scene.errors().empty()) state.SkipWithError(scene.errors().front().c_str());
  // Must come before the end of the scope, where the jthread joins: listen_after_bind returns once
  // the server is stopped.
  server.stop();
}
BENCHMARK(PeakMemoryOfADownloadAndUnpack)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace guide
