// The seeded random player on the real game, headless: a few short runs from a fresh install
// meet no crash, no negative balance and no screen without a way out, and get about the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/game_host.h"
#include "platform/settings_sqlite.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::freshInstall;

constexpr int kSeconds = 60;  // game seconds a seed plays

Json play(probe::Session& session, int seed) {
  return Json::parse(
      session.run("monkey " + std::to_string(seed) + " " + std::to_string(kSeconds)));
}

TEST(Monkey, ShortSeededRunsFindNoFault) {
  for (int seed : {1, 2, 3}) {
    testsupport::TempDir dir;
    probe::Session session(freshInstall(dir));
    ASSERT_EQ(session.start(), "");
    Json answer = play(session, seed);
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_TRUE(answer["faults"].empty()) << "seed " << seed << ": " << answer.dump();
    EXPECT_GE(answer["seconds"].get<double>(), kSeconds);
    EXPECT_GE(answer["visited"].size(), 3u) << "seed " << seed << " stayed put: " << answer.dump();
  }
}

TEST(Monkey, ANegativeBalanceIsCaught) {
  testsupport::TempDir dir;
  probe::Session session(freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  session.game().store().setInt("coinbalance", -5);
  Json answer = play(session, 1);
  ASSERT_EQ(answer["faults"].size(), 1u) << answer.dump();
  EXPECT_EQ(answer["faults"][0], "the coin balance is -5");
  EXPECT_FALSE(answer["recent"].empty());
}

TEST(Monkey, ABadCommandIsRefused) {
  testsupport::TempDir dir;
  probe::Session session(freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  for (const char* line : {"monkey", "monkey 1", "monkey -1 5", "monkey 1.5 5", "monkey 1 x"}) {
    EXPECT_FALSE(Json::parse(session.run(line))["ok"].get<bool>()) << line;
  }
}

}  // namespace
