/*
 * Checks that opening and closing artworks leaves nothing behind. A scripted visitor brings a
 * session to the map and waits out the download, then the live textures, players and scene nodes
 * are counted before and after 200 visits. The differences are reported against a bar of 0, so a
 * single extra object shows as over.
 */
#include <benchmark/benchmark.h>

#include "content/content_controller.h"
#include "drive/driver.h"
#include "figure.h"
#include "model/mobile_map_interface.h"
#include "screens/detail/open_poi.h"

namespace guide {
namespace {

// What stays behind after many artworks, against the level after the first. The first is a pair,
// since the views with and without audio each keep their last artwork.
void OpenAndCloseArtworks(benchmark::State& state) {
  constexpr int kWithAudio = 111, kWithoutAudio = 123;
  const LogSink log = SetLogSink([](LogLevel, std::string_view) {});
  host::Session session({});
  drive::Driver visitor(session);
  for (const char* step : {"until NotAtLocationButton", "tap NotAtLocationButton", "until Maps 30",
                           "device headphones on"}) {
    visitor.Do(step);
  }
  visitor.WaitFor([] { return !ContentController::downloading_content; }, 60);

  const GuideIndex& index = *MobileMapInterface::Instance;
  const auto visit = [&](PoiPtr poi) {
    OpenPoiDetail(std::move(poi));
    visitor.Wait(1.2f);
    // The button is looked for first, since a tap needs it on screen and artworks without audio
    // are visited too.
    if (drive::FindOnScreen("PlayButton")) visitor.Tap("PlayButton");
    visitor.Tap("LeftCaretClicked");
  };
  const auto count = [&](const std::string& when) {
    // Both counts end on the same two artworks, so what the views keep is alike in both and
    // cancels out in the difference.
    for (const int id : {kWithoutAudio, kWithAudio}) visit(index.GetPointOfInterestById(id));
    state.counters["textures_" + when] = Texture::live_count();
    state.counters["players_" + when] = session.device().live_player_count();
    state.counters["objects_" + when] = session.scene().root().Subtree().size();
  };
  visitor.Wait(10);
  count("first");
  int number = 0;
  // The remainder starts the guide over when it has fewer POIs than there are iterations.
  for (auto _ : state) visit(index.GetPointOfInterestByIndex(number++ % index.GetPOICount()));
  count("last");
  for (const std::string kind : {"textures", "players", "objects"}) {
    bench::Report("Live " + kind + " gained over 200 artworks",
                  state.counters[kind + "_last"] - state.counters[kind + "_first"], 0);
  }
  SetLogSink(log);
}
BENCHMARK(OpenAndCloseArtworks)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace guide
