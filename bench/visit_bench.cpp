/*
 * Measures the app from outside its parts: the frames of a whole scripted visit, and the time from
 * process start to first frame. The visit collects its frame times through the driver's
 * after_frame hook. Start-up runs the app and a bare GL program as child processes and reports the
 * ratio of their medians.
 */
#include <fmt/format.h>

#include <fstream>

#include "drive/driver.h"
#include "figure.h"

namespace bench {
namespace {

constexpr double kMilliseconds = 1000;

void FramesOfAWholeVisit(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    host::Session session({});
    drive::Driver visitor(session);
    visitor.after_frame = [&] {
      times.push_back(visitor.last_frame_work().count() * kMilliseconds);
      return true;
    };
    std::ifstream script(WHOLE_VISIT);
    for (std::string line; std::getline(script, line);) {
      // The lines that begin with "shot" are left out; the rest drive the visit.
      if (!line.starts_with("shot")) visitor.Do(line);
    }
  }
  Report("Frame of a whole visit, apart from drawing: median in ms", Median(times), 1,
         fmt::format("{} frames", times.size()));
  Report("The same: 99th percentile in ms", Percentile(times, 0.99), 4,
         fmt::format("longest {:.1f} ms", Percentile(times, 1)));
}
BENCHMARK(FramesOfAWholeVisit)->Iterations(1)->Unit(benchmark::kMillisecond);

// From starting the program until it says that it has drawn.
double MillisecondsToFirstFrame(const char* program) {
  const std::string path = host::SampleFolder().parent_path() / program;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Passed through the environment and quoted in the command, so the shell does not split or
  // expand the path.
  setenv("PROGRAM", path.c_str(), 1);
  // Declared outside the timed work, so that pclose, which waits for the program to exit, is not
  // counted.
  std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, pclose);
  return kMilliseconds * SecondsFor([&] {
           output.reset(popen("exec \"$PROGRAM\"", "r"));
           // Blocks until the first byte arrives, which ends the timing; end of file means that
           // the program gave up.
           if (std::fgetc(output.get()) == EOF) throw std::runtime_error(path + " drew nothing");
         });
}

void StartUp(benchmark::State& state) {
  std::vector<double> bare, app;
  for (auto _ : state) {
    // The two programs take turns, so a slow spell of the machine falls on both.
    bare.push_back(MillisecondsToFirstFrame("first_frame_bare"));
    app.push_back(MillisecondsToFirstFrame("first_frame_app"));
  }
  Report("Process start to first frame, times a bare GL window's", Median(app) / Median(bare), 3,
         fmt::format("{:.0f} / {:.0f} ms", Median(app), Median(bare)));
}
BENCHMARK(StartUp)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
