#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

// Puts what a benchmark found on the list that the run ends with. `bar` is the most it may be.
void Report(std::string what, double figure, double bar, std::string detail = {});

// Reports how many times `base` the figure `large` is; both are in microseconds.
void ReportRatio(std::string what, double large, double base, double bar);

template <class Work>
double SecondsFor(Work&& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// The value below which that share of the values lies.
double Percentile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

}  // namespace bench
