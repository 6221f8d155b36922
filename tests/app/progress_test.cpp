// What a won lesson leaves behind survives a restart of the program.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;
using probesupport::freshInstall;

// The balance is declared outside the inner block because it must outlive the first session. That
// block ends the session before the second one opens the folder, since a folder still in use is
// refused.
TEST(Progress, StarsCoinsAndTheUnlockOfAWonLessonSurviveARestart) {
  testsupport::TempDir dir;
  Json balance;
  {
    probe::Session first(freshInstall(dir));
    ASSERT_EQ(first.start(), "");
    ask(first, "wait 2.5");
    Json before = ask(first, "get coinbalance");
    ask(first, "level Level_1_2");
    // An ASSERT, because without a win none of the later values would mean anything.
    ASSERT_EQ(ask(first, "drive lawful 300")["result"], "won");
    ask(first, "wait 3");
    balance = ask(first, "get coinbalance")["value"];
    EXPECT_GT(balance.get<int>(), before["value"].get<int>()) << "a win pays";
  }
  probe::Session second(freshInstall(dir));
  ASSERT_EQ(second.start(), "");
  ask(second, "wait 2.5");
  // Equality catches both a lost payout and one paid again at the next start.
  EXPECT_EQ(ask(second, "get coinbalance")["value"], balance);
  EXPECT_EQ(ask(second, "get levelstars_Level_1_2")["value"], 3);
  EXPECT_EQ(ask(second, "get islevelunlocked_Level_1_3")["value"], 1);
}

// Stars give experience: 190 stars are XP level 20, the level that opens night driving without
// coins. The gate is checked on the win screen, and the opened mode stays open.
TEST(Progress, ReachingXpLevelTwentyOpensNightDrivingForGood) {
  testsupport::TempDir dir;
  {
    // This start only creates settings.db and its table, which the INSERT below needs. The block
    // closes the game before SQLite opens the file directly.
    probe::Session first(freshInstall(dir));
    ASSERT_EQ(first.start(), "");
    ask(first, "wait 2.5");
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "settings.db").string().c_str(), &db), SQLITE_OK);
    const char* sql = "INSERT OR REPLACE INTO settings(key, value) VALUES('totalStarCount', 190)";
    // An EXPECT, so that a failed statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  {
    probe::Session second(freshInstall(dir));
    ASSERT_EQ(second.start(), "");
    ask(second, "wait 2.5");
    // Compared with "not 1" rather than 0, so a key that was never written passes too.
    EXPECT_NE(ask(second, "get IsNightUnlocked")["value"], 1) << "not before a win";
    ask(second, "level Level_1_1");
    ASSERT_EQ(ask(second, "drive lawful 300")["result"], "won");
    ask(second, "wait 3");
    EXPECT_EQ(ask(second, "get IsNightUnlocked")["value"], 1);
  }
  // No lesson is driven here, so the 1 can only come from what the second session stored.
  probe::Session third(freshInstall(dir));
  ASSERT_EQ(third.start(), "");
  ask(third, "wait 2.5");
  EXPECT_EQ(ask(third, "get IsNightUnlocked")["value"], 1);
}

}  // namespace
