// The test driver in a car much longer than the course's: a coach's nose stands two metres
// further ahead of the point the driver steers by, and it once ran the red light at the first
// junction of a lesson by that much while the course's car stopped in time.
#include <gtest/gtest.h>

#include <string>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using probesupport::ask;
using probesupport::freshInstall;
using probesupport::Json;

constexpr double kLessonSeconds = 300;  // game time

// Lesson 7 meets a red light at its first junction; night 3 stops at lights after dark.
TEST(LongCar, TheCoachStopsShortOfEveryRedLight) {
  for (const char* level : {"Level_1_7", "Night_1_3"}) {
    testsupport::TempDir dir;
    probesupport::storeAfterFirstStart(dir, "CurrentCar", "'Coach_Liner'");
    probe::Session session(freshInstall(dir));
    ASSERT_EQ(session.start(), "");
    ask(session, "wait 2.5");
    ask(session, std::string("level ") + level);
    ASSERT_EQ(ask(session, "state")["car"]["name"], "Coach_Liner");
    Json result = ask(session, "drive lawful " + std::to_string(kLessonSeconds));
    EXPECT_EQ(result["result"], "won") << level << " " << result.dump();
    EXPECT_EQ(result["rulesBroken"], 0) << level << " " << result.dump();
    EXPECT_EQ(result["collisions"], 0) << level << " " << result.dump();
  }
}

}  // namespace
