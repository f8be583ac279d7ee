#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace support {

inline constexpr engine::Seconds kFrame = 1.0f / 60;

// Keeps the log for a test to look at, instead of printing it.
class LogCapture {
 public:
  LogCapture()
      : previous_(engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { engine::SetLogSink(previous_); }

  int Count(std::string_view text) const {
    return std::ranges::count_if(lines,
                                 [text](auto& line) { return line.find(text) != line.npos; });
  }

  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};

// An empty phone-sized scene. The test fails if it ends with an escaped exception in errors().
class SceneTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(scene.errors(), testing::IsEmpty()); }

  void Frames(int count) {
    while (count-- > 0) scene.Step(kFrame);
  }
  void Pass(engine::Seconds seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  LogCapture log;
  engine::Scene scene{{}};
};

}  // namespace support
