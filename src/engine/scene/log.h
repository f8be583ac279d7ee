#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Lines go to standard error until a sink is set. Returns the sink that was in use.
LogSink SetLogSink(LogSink sink);
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Logs an exception that left a hook, routine or callback and adds it to the scene's errors.
void ReportEscaped(const std::exception& error);

// Runs a hook or callback; an exception ends only that call.
template <class Call>
void Guard(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportEscaped(error);
  }
}

}  // namespace engine
