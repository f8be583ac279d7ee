/*
 * Sends each log line to the installed sink, or to standard error when there is none, and copies
 * the text of escaped exceptions into the current scene's errors.
 */
#include "engine/scene/log.h"

#include <utility>

#include "engine/scene/scene.h"

namespace engine {
namespace {
LogSink current_sink;
}

LogSink SetLogSink(LogSink sink) { return std::exchange(current_sink, std::move(sink)); }

void WriteLog(LogLevel level, std::string_view line) {
  if (current_sink) return current_sink(level, line);
  fmt::print(stderr, "{}\n", line);
}

void ReportEscaped(const std::exception& error) {
  LogError("Exception: {}", error.what());
  if (Scene::Exists()) Scene::Current().errors().emplace_back(error.what());
}

}  // namespace engine
