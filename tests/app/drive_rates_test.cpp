// The same lessons at other frame rates, and the same run twice from the same seed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;

constexpr double kLessonSeconds = 300;

// A fresh install at `fps`, straight into `level`, driven lawfully to its end.
Json driveFresh(const std::string& level, int fps, bool reckless = false) {
  // Declared before the session so that it is destroyed after it; a new folder for each call keeps
  // one run's saved progress out of the next.
  testsupport::TempDir dir;
  app::Options options;
  options.dataDir = dir.str();
  options.language = "en";
  options.fps = fps;
  probe::Session session(options);
  // A fatal ASSERT needs a function returning void, so a failed start is recorded here and the
  // commands still run.
  EXPECT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "level " + level);
  // The limit is spelled by to_string, giving "drive lawful 300.000000".
  return ask(session, std::string("drive ") + (reckless ? "reckless " : "lawful ") +
                          std::to_string(kLessonSeconds));
}

// Lesson number first, then frames per second; both are ints, so swapping them would still
// compile.
class DriveRateTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DriveRateTest, TheLawfulDriverWinsAtThisFrameRate) {
  const auto [lesson, fps] = GetParam();
  const std::string level = "Level_1_" + std::to_string(lesson);
  Json result = driveFresh(level, fps);
  EXPECT_EQ(result["result"], "won") << level << " at " << fps << ": " << result.dump();
  EXPECT_EQ(result["stars"], 3) << level << " at " << fps << ": " << result.dump();
  EXPECT_EQ(result["rulesBroken"], 0) << level << " at " << fps << ": " << result.dump();
}

// Three lessons at two rates make six runs, from Level_1_1 at 30 to Level_1_5 at 144.
INSTANTIATE_TEST_SUITE_P(SlowAndFast, DriveRateTest,
                         ::testing::Combine(::testing::Values(1, 3, 5),
                                            ::testing::Values(30, 144)));

TEST(DriveRepeat, TheSameSeedGivesTheSameRun) {
  Json first = driveFresh("Level_1_5", 60);
  Json second = driveFresh("Level_1_5", 60);
  EXPECT_EQ(first["result"], "won");
  // Compared exactly, without a tolerance, so any drift between the runs fails.
  EXPECT_EQ(first["seconds"], second["seconds"]);
  EXPECT_EQ(first["metres"], second["metres"]);
}

}  // namespace
