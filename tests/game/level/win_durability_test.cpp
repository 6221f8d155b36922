// A win is saved once, at its end: a kill at any moment leaves the whole win or none of it.
#include <gtest/gtest.h>

#include "durable_store.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "level_fixture.h"
#include "reward_tables.h"

namespace game::testing_support {
namespace {

using State = GameManager::AllGameStates;

TEST_F(LevelTest, AWinMakesAllItsProgressDurableInOneSave) {
  DurableStore disk;
  Prefs::use(disk);
  importShippedTables();
  disk.set(ZelGameConstants::KEY_COINBALANCE, 500);
  loadLevel({{10, false, ""}});
  touch();
  manager().currentGameState = State::GAMEWIN;
  const int savesBefore = disk.saves();
  const auto balanceBefore = disk.onDisk(std::string(ZelGameConstants::KEY_COINBALANCE));
  ASSERT_FALSE(disk.onDisk("levelstars_Level_1_7"));

  run(kFrame);
  ASSERT_EQ(world->activeScene(), "InterimScreen");
  // One save: no kill can land between a win's writes with some of them on disk.
  EXPECT_EQ(disk.saves(), savesBefore + 1);
  const char* written[] = {"levelstars_Level_1_7", "islevelunlocked_Level_1_8",
                           "LastUnlockedLevel",    "totalStarCount",
                           "TotalCreditsEarned",   "lastUnlockedLevelGA"};
  for (const char* key : written) {
    EXPECT_TRUE(disk.onDisk(key)) << key;
  }
  EXPECT_NE(disk.onDisk(std::string(ZelGameConstants::KEY_COINBALANCE)), balanceBefore);
  EXPECT_EQ(disk.onDisk(std::string(ZelGameConstants::KEY_COINBALANCE)),
            disk.get(ZelGameConstants::KEY_COINBALANCE));
  Prefs::use(store);
}

}  // namespace
}  // namespace game::testing_support
