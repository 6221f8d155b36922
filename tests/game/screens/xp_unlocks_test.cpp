// Stars become XP levels on the result screens, and the XP levels open the locked modes for
// free, each once; a level-up on the win screen pays its bonus into the balance.
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/screens/menu_fixture.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game::testing_support {
namespace {

TEST_F(MenuTest, XpLevelsOpenTheLockedModesOnce) {
  struct Case {
    int stars;
    bool night, challenges, freeDrive;
  };
  // Defaults: night at XP level 20 (190 stars), challenges at 30, free drive at 35.
  const Case cases[] = {{189, false, false, false},
                        {190, true, false, false},
                        {290, true, true, false},
                        {340, true, true, true}};
  for (const Case& c : cases) {
    ZelGameConstants::totalStarCount.set(c.stars);
    open("GameOver");
    EXPECT_EQ(ZelGameConstants::NightUnlocked.get(), c.night) << c.stars;
    EXPECT_EQ(ZelGameConstants::ChallengesUnlocked.get(), c.challenges) << c.stars;
    EXPECT_EQ(ZelGameConstants::FreeDriveUnlocked.get(), c.freeDrive) << c.stars;
  }
  // Opened by XP, a mode is entered from home without an offer and without a charge.
  const int balance = ScoreManager::GetCoinBalance();
  open("ChapterSelect");
  ASSERT_TRUE(tap("OpenNightMode"));
  EXPECT_EQ(active(), "LevelSelect_night");
  EXPECT_EQ(ScoreManager::GetCoinBalance(), balance);
}

TEST_F(MenuTest, ALevelUpOnTheWinScreenPaysItsBonus) {
  ZelGameConstants::run.curMode = ZelGameConstants::ChapterMode::PRAVEL;
  ZelGameConstants::run.Level_win_lose = true;
  ZelGameConstants::run.currentStarCount = 3;
  ZelGameConstants::run.bonusCoinsEarned = 6;
  GameManager::run.totalCoinsEarnedInThisLevel = 40;
  ZelGameConstants::totalStarCount.set(12);  // XP level 2, and the last visit saw level 1
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, 1046);
  open("InterimScreen");
  ASSERT_NE(world->find("XPPanel"), nullptr);
  ASSERT_TRUE(tap("Collect"));
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 1046 + 60) << "1.25 x 46 = 57, up to the next ten";
  seconds(5.5);
  EXPECT_EQ(world->find("XPPanel"), nullptr) << "the panel closes after the counter's run";
  ASSERT_TRUE(tap("ShowEndScreen"));
  EXPECT_EQ(active(), "GameOver");
}

// A win that both raises the XP level and can pay for night driving shows the two cards one
// after the other: the level-up first, the offer once its panel has closed. Without a level-up
// the offer shows at once.
TEST_F(MenuTest, TheWinScreensOfferWaitsForTheLevelUpPanel) {
  ZelGameConstants::run.curMode = ZelGameConstants::ChapterMode::PRAVEL;
  ZelGameConstants::run.Level_win_lose = true;
  ZelGameConstants::run.currentStarCount = 3;
  GameManager::run.totalCoinsEarnedInThisLevel = 40;
  const int price = ZelGameConstants::UnlockNight_Coins.get();
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, price + 1000);
  ZelGameConstants::totalStarCount.set(12);  // XP level 2, and the last visit saw level 1
  open("InterimScreen");
  ASSERT_TRUE(tappable("Collect"));
  EXPECT_FALSE(tappable("ChapterUnlockPopupDriveNow")) << "not over the level-up";
  EXPECT_FALSE(tappable("ChapterUnlockPopupLater"));
  ASSERT_TRUE(tap("Collect"));
  EXPECT_FALSE(tappable("ChapterUnlockPopupDriveNow")) << "nor while the bonus counts in";
  seconds(5.5);
  EXPECT_FALSE(tappable("Collect"));
  ASSERT_TRUE(tappable("ChapterUnlockPopupDriveNow")) << "the offer follows the panel";
  const int balance = ScoreManager::GetCoinBalance();
  ASSERT_TRUE(tap("ChapterUnlockPopupDriveNow"));
  frames(2);
  EXPECT_EQ(active(), "LevelSelect_night");
  EXPECT_EQ(ScoreManager::GetCoinBalance(), balance - price);
  EXPECT_TRUE(ZelGameConstants::NightUnlocked.get());

  // The next win raises nothing: the challenges offer opens at once.
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE,
                        ZelGameConstants::UnlockChallenges_Coins.get() + 1);
  open("InterimScreen");
  frames(3);  // both panels start, then the offer looks and shows
  EXPECT_FALSE(tappable("Collect"));
  EXPECT_TRUE(tappable("ChapterUnlockPopupDriveNow"));
}

}  // namespace
}  // namespace game::testing_support
