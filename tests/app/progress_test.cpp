// What a won lesson leaves behind survives a restart of the program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;
using probesupport::freshInstall;

TEST(Progress, StarsCoinsAndTheUnlockOfAWonLessonSurviveARestart) {
  testsupport::TempDir dir;
  Json balance;
  {
    probe::Session first(freshInstall(dir));
    ASSERT_EQ(first.start(), "");
    ask(first, "wait 2.5");
    Json before = ask(first, "get coinbalance");
    ask(first, "level Level_1_2");
    ASSERT_EQ(ask(first, "drive lawful 300")["result"], "won");
    ask(first, "wait 3");
    balance = ask(first, "get coinbalance")["value"];
    EXPECT_GT(balance.get<int>(), before["value"].get<int>()) << "a win pays";
  }
  probe::Session second(freshInstall(dir));
  ASSERT_EQ(second.start(), "");
  ask(second, "wait 2.5");
  EXPECT_EQ(ask(second, "get coinbalance")["value"], balance);
  EXPECT_EQ(ask(second, "get levelstars_Level_1_2")["value"], 3);
  EXPECT_EQ(ask(second, "get islevelunlocked_Level_1_3")["value"], 1);
}

}  // namespace
