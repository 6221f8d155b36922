/*
 * Checks how level progress and coins are kept under string keys in the store. The run's mode and
 * season select a prefix, and the star and unlock lookups read through it, so the tests set the
 * mode first and then write raw keys to compare. The last test covers the per-level flags instead.
 */
#include "game/state/score_manager.h"

#include <limits>

#include "game/state/game_data.h"
#include "game/state/zel_game_constants.h"
#include "game_fixture.h"

namespace game {
namespace {

using Z = ZelGameConstants;
using ScoreManagerTest = testing_support::GameTest;

TEST_F(ScoreManagerTest, TheModeChoosesThePrefixOfEveryLevelKey) {
  using Mode = Z::ChapterMode;
  using Season = Z::SeasonsMode;
  struct Case {
    Mode mode;
    Season season;
    std::string prefix;
  };
  // The season matters only in SEASONS mode: OTHER with SNOW still gives Level_1_. RAIN shares the
  // Snow_1_ keys.
  const std::vector<Case> cases = {
      {Mode::PRAVEL, Season::FOG, "Level_1_"},  {Mode::CHALLENGES, Season::FOG, "Mission_1_"},
      {Mode::NIGHT, Season::FOG, "Night_1_"},   {Mode::FREE, Season::FOG, "Level_1_"},
      {Mode::OTHER, Season::SNOW, "Level_1_"},  {Mode::SEASONS, Season::FOG, "Fog_1_"},
      {Mode::SEASONS, Season::SNOW, "Snow_1_"}, {Mode::SEASONS, Season::RAIN, "Snow_1_"},
  };
  for (const Case& c : cases) {
    Z::run.curMode = c.mode;
    Z::run.curSeason = c.season;
    EXPECT_EQ(ScoreManager::ModePrefix(), c.prefix);
    store.setInt("levelstars_" + c.prefix + "7", 2);
    EXPECT_EQ(ScoreManager::GetStarsFor(7), 2) << c.prefix;
    // Several cases share a prefix, so a leftover 2 could satisfy a later lookup that used the
    // wrong key.
    store.remove("levelstars_" + c.prefix + "7");
  }
  // Relies on the loop's last case, SEASONS with RAIN, still being set.
  EXPECT_EQ(ScoreManager::LevelKey(Z::KEY_ISLEVELUNLOCKED, 12), "islevelunlocked_Snow_1_12");
}

TEST_F(ScoreManagerTest, LevelsUnlockOnlyForAStoredOneAndLevelOneIsAlwaysOpen) {
  Z::run.curMode = Z::ChapterMode::NIGHT;
  EXPECT_TRUE(ScoreManager::IsLevelUnlocked(1));
  EXPECT_FALSE(ScoreManager::IsLevelUnlocked(2));
  store.setInt("islevelunlocked_Night_1_2", 1);
  store.setInt("islevelunlocked_Night_1_3", 2);
  EXPECT_TRUE(ScoreManager::IsLevelUnlocked(2));
  // Only a stored 1 unlocks; the 2 stored for level 3 does not.
  EXPECT_FALSE(ScoreManager::IsLevelUnlocked(3));
  EXPECT_FLOAT_EQ(ScoreManager::GetScoreFor(2), 0.0f);

  // The numbering jumps after level 80: the 81 passed in becomes 102, while 9 comes back
  // unchanged.
  EXPECT_EQ(ScoreManager::NextLogicalLevel(80, 81), 102);
  EXPECT_EQ(ScoreManager::NextLogicalLevel(5, 9), 9);  // whatever the running level says
  EXPECT_TRUE(ScoreManager::isNextLevelUnlocked(1, 2));
  EXPECT_FALSE(ScoreManager::isNextLevelUnlocked(2, 3));
}

TEST_F(ScoreManagerTest, TheBalanceStartsAtZeroAndStopsAtTheLimit) {
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
  EXPECT_EQ(ScoreManager::GetCoinBalancePurchased(), 0);
  EXPECT_EQ(ScoreManager::AddCoins(250), 250);
  // 250 plus the largest int would overflow, so the sum is held at the limit.
  EXPECT_EQ(ScoreManager::AddCoins(std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
  EXPECT_EQ(store.getInt("coinbalance"), std::numeric_limits<int>::max());
  // Adding coins writes the value but does not itself save the store.
  EXPECT_EQ(store.saveCount(), 0);
}

TEST_F(ScoreManagerTest, LevelFlagsClearAndResetWithTheRun) {
  EXPECT_TRUE(GameData::run.canPark);
  GameData::run.levelWon = true;
  GameData::ClearLevelData();
  EXPECT_FALSE(GameData::run.levelWon);
  // Clearing turns canPark off, whereas resetStatics puts back its starting true.
  EXPECT_FALSE(GameData::run.canPark);
  GameData::run.reasonToLose = "Time Up";
  GameData::resetStatics();
  EXPECT_TRUE(GameData::run.canPark);
  EXPECT_EQ(GameData::run.reasonToLose, "");
}

}  // namespace
}  // namespace game
