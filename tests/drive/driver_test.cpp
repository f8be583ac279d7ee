/*
 * Drives the app with text commands and checks the JSON answers and the moment the app starts.
 */
#include <sstream>

#include "support/app_test.h"

namespace drive {
namespace {

using Driving = support::AppTest;
using testing::HasSubstr;

TEST_F(Driving, AnswersEachCommandWithOneLineAndAScriptStopsAtItsFirstFailure) {
  Launch();
  // The comment and the blank line get no answer. Stopping at the failed tap leaves two lines;
  // going on adds one for the bad wait and one for "see", making four. Play returns false both
  // ways.
  const std::string script =
      "# a comment\n\ndevice heading 90\ntap \"No Such Thing\"\nwait soon\nsee\n";
  for (const bool stop : {true, false}) {
    std::istringstream commands(script);
    std::stringstream answers;
    EXPECT_FALSE(visitor->Play(commands, answers, stop));
    std::vector<std::string> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), stop ? 2u : 4u);
    EXPECT_EQ(lines[0], R"({"ok":true})");
    EXPECT_EQ(lines[1], R"({"ok":false,"error":"\"No Such Thing\" names nothing on screen"})");
    if (stop) continue;
    EXPECT_THAT(lines[3], HasSubstr(R"("floor":-100000,"route":[],"audio":{"playing":false)"));
  }
}

TEST_F(Driving, TheAppStartsAtTheFirstCommandOtherThanDevice) {
  Launch();
  Play("device permission granted\ndevice wifi off");
  // Device commands run no frame, so the device can be set up before the app sees it.
  EXPECT_EQ(engine::Time::Frame(), 0);
  Play("wait 1");
  EXPECT_EQ(engine::Time::Frame(), 61);
}

}  // namespace
}  // namespace drive
