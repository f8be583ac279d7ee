/*
 * Runs the benchmarks and gathers their findings in one table, printed after the library's own
 * output. A figure equal to its bar is still ok, and one above it is marked OVER without changing
 * the exit status.
 */
#include "engine/scene/log.h"
#include "figure.h"

namespace bench {
namespace {
std::string table;
}

void Report(std::string what, double figure, double bar, std::string detail) {
  table += fmt::format("{:<66} {:>8.4g} {:>6}  {:<5} {}\n", what, figure, bar,
                       figure <= bar ? "ok" : "OVER", detail);
}

void ReportRatio(std::string what, double large, double base, double bar) {
  Report(std::move(what), large / base, bar, fmt::format("{:.1f} / {:.1f} µs", large, base));
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Rounds the position down: the median of five values is at index 2, that of four at index 1.
  // There must be at least one value.
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace bench

int main(int argc, char** argv) {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  fmt::print("\n{:<66} {:>8} {:>6}\n{}", "", "figure", "bar", bench::table);
}
