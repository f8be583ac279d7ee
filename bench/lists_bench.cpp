/*
 * Times the What To See screen with made-up guides of 20 and 300 rows. OpenWhatToSee builds the
 * panels in a fresh scene, gives them a guide and steps one frame; ScrollFrame goes on from there
 * with a simulated drag. Scrolling is reported as a ratio of the two sizes, while building appears
 * just in the benchmark library's own output. Both silence the log while they run and put the
 * earlier sink back.
 */
#include <benchmark/benchmark.h>

#include "core/app_specific_properties.h"
#include "engine/render/overlay.h"
#include "figure.h"
#include "screens/whattosee/zone_list.h"

namespace guide {
namespace {

constexpr Seconds kFrame = 1.0f / 60;

GuidePtr GuideWith(int zones) {
  const auto guide = std::make_shared<MobileInterface>();
  guide->zone = std::make_shared<QvxZone>();
  guide->floors.emplace_back();
  for (int id = 1; id <= zones; ++id) {
    QvxZone& zone = *guide->zone->zones.emplace_back(std::make_shared<QvxZone>());
    // Assigns from right to left, so the zone and its one POI share the id.
    zone.id = zone.pointsOfInterest.emplace_back(std::make_shared<QvxPointOfInterest>())->id = id;
    zone.lat_objects = {{.title = fmt::format("Gallery of landscapes {}", id)}};
  }
  return guide;
}

void OpenWhatToSee(Scene& scene, int rows) {
  CreateNode("Venue").Add<AppSpecificProperties>();
  scene.root().AddChild("Canvas", [](Node& canvas) {
    AsCanvas(canvas, 0);
    BuildLoadingIndicatorPanel(UIScreenManager::AddPanel(canvas, "Loading", true));
    BuildWhatToSeePanel(UIScreenManager::AddPanel(canvas, "WhatToSeePanel", true));
  });
  UIScreenManager::SetMobileInterface(GuideWith(rows));
  Screen6::Instance->Manager->Open(0);
  scene.Step(kFrame);
}

// Microseconds of a frame of dragging the What To See list once its pictures are in, quads
// included: the median of many.
double ScrollFrame(int rows) {
  constexpr int kFrames = 600;
  Scene scene({});
  OpenWhatToSee(scene, rows);
  while (!Screen6::Instance->ProcessingList.empty()) scene.Step(kFrame);
  // A drag has to begin before it can be held, and beginning it here keeps the press out of the
  // timings.
  Input::Get().Feed(0, Touch::Phase::kBegan, {300, 150});
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    times.push_back(
        1e6 * bench::SecondsFor([&] {
          // The finger moves 10 further each frame, from 200 to 1190, and then jumps back to 200,
          // so the list is kept moving. The median leaves out the odd frame with the jump.
          Input::Get().Feed(0, Touch::Phase::kHeld, {300, 200 + Time::Frame() % 100 * 10});
          scene.Step(kFrame);
          OverlayList quads;
          Scene::System<OverlaySource>().paint(quads);
        }));
  }
  Input::Get().Feed(0, Touch::Phase::kEnded, {300, 150});
  return bench::Median(times);
}

void ScrollList(benchmark::State& state) {
  const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
  for (auto _ : state) {
    // Fifteen times the rows may cost at most twice the frame, which holds only if the work hardly
    // depends on rows out of view.
    const double few = ScrollFrame(20), many = ScrollFrame(300);
    bench::ReportRatio("Frame while a list of 300 rows scrolls, times one of 20 rows", many, few,
                       2);
  }
  SetLogSink(previous);
}
BENCHMARK(ScrollList)->Iterations(1)->Unit(benchmark::kMillisecond);

// The tab with both of its lists, from nothing to its first frame.
void BuildList(benchmark::State& state) {
  const LogSink previous = SetLogSink([](LogLevel, std::string_view) {});
  for (auto _ : state) {
    Scene scene({});
    // The scene is new in each iteration, so its construction and destruction are timed as well.
    OpenWhatToSee(scene, state.range(0));
  }
  SetLogSink(previous);
}
BENCHMARK(BuildList)->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace guide
