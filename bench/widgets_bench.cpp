/*
 * Times lists made straight from the widget kit, without the app's screens or a guide. AddList
 * fills a scrolling column with rows, and the benchmarks drag it or build it at 20 and 300 rows.
 * No bar is set here; the times appear in the benchmark library's output.
 */
#include <benchmark/benchmark.h>

#include "engine/render/overlay.h"
#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr Seconds kFrame = 1.0f / 60;

ScrollView& AddList(View parent, int rows) {
  const View list = ScrollColumn(parent);
  for (int i = 0; i < rows; ++i) {
    AsListRow(list.Box()).title.Get<Text>().SetText(fmt::format("Gallery of landscapes {}", i));
  }
  return list.Parent().Get<ScrollView>();
}

// A frame of dragging a list, quads included, with some 3000 hidden widgets in the scene.
void ScrollList(benchmark::State& state) {
  Scene scene({});
  const View canvas = AsCanvas(CreateNode("Canvas"), 0);
  AddList(canvas.Box().Fill().Hidden(), 250);
  AddList(canvas, state.range(0));
  // Pressed before the loop, so the timed frames are all frames of a drag in progress.
  Input::Get().Feed(0, Touch::Phase::kBegan, {300, 100});
  for (auto _ : state) {
    Input::Get().Feed(0, Touch::Phase::kHeld, {300, 200 + Time::Frame() % 100 * 10});
    scene.Step(kFrame);
    OverlayList quads;
    Scene::System<OverlaySource>().paint(quads);
  }
}
BENCHMARK(ScrollList)->Arg(20)->Arg(300)->Unit(benchmark::kMicrosecond);

void BuildList(benchmark::State& state) {
  for (auto _ : state) {
    Scene scene({});
    AddList(AsCanvas(CreateNode("Canvas"), 0), state.range(0));
    // Includes the first frame, so work put off until then counts as building.
    scene.Step(kFrame);
  }
}
BENCHMARK(BuildList)->Arg(20)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace guide
