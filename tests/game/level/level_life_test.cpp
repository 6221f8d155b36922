// A lesson from the first touch to the win screen, with a stub car parked in each spot in turn.
#include <gtest/gtest.h>

#include "game/state/game_data.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "level_fixture.h"
#include "reward_tables.h"

namespace game::testing_support {
namespace {

using State = GameManager::AllGameStates;
using Zel = ZelGameConstants;

class LevelLife : public LevelTest {
 protected:
  MainParker& spot(int i) { return *manager().allParkings[static_cast<std::size_t>(i)]; }
  int stored(const std::string& key) { return Prefs::store().getInt(key, -1); }
};

TEST_F(LevelLife, ParksInEachSpotInOrderThenWinsStarsCoinsAndTheNextLevel) {
  importShippedTables();
  Prefs::store().setInt(Zel::KEY_COINBALANCE, 1000);
  loadLevel({{10, false, "WELL PARKED"}, {25, true, ""}, {40, false, ""}});

  EXPECT_EQ(manager().currentGameState, State::WAITING);
  EXPECT_NEAR(carBody().object().position().y, GameManager::kSpawnLift, 1e-4);
  EXPECT_EQ(manager().myCar->object().get<StubCar>()->maxSpeed, 49);
  EXPECT_EQ(manager().currentDamage, 3);
  EXPECT_FALSE(spot(1).object().activeSelf());
  EXPECT_FALSE(spot(2).object().activeSelf());
  run(0.5);
  EXPECT_EQ(manager().currentGameState, State::WAITING) << "only a touch starts the level";
  touch();
  ASSERT_EQ(manager().currentGameState, State::INGAME);

  // Rolling through the bay at 0.5 m/s is no parking; resting in it is.
  driveTo(9, 5, false);
  carBody().setVelocity({0, 0, 0.5f});
  run(1.0);
  EXPECT_TRUE(spot(0).enabled()) << "parked while still rolling";
  carBody().setVelocity({0, 0, 0});
  ASSERT_TRUE(runUntil([&] { return !spot(0).enabled(); }, 2));
  EXPECT_FALSE(spot(0).object().activeSelf());
  EXPECT_TRUE(spot(1).object().activeSelf());
  EXPECT_EQ(manager().currentParkingspot.get(), &spot(1).object());
  ASSERT_EQ(hud.messages.size(), 1u);
  EXPECT_EQ(hud.messages[0], "WELL PARKED");

  // A checkpoint counts at speed. A rule zone meanwhile books 4 of the 10 rules as broken.
  Zel::run.noOfRulesNotFollowed = 4;
  driveTo(30, 8, false);
  EXPECT_FALSE(spot(1).enabled());
  EXPECT_TRUE(spot(2).object().activeSelf());

  driveTo(40, 5, true);
  ASSERT_TRUE(runUntil([&] { return world->activeScene() == "InterimScreen"; }, 3));

  // 3 lives and 60 % of the rules followed: 3 stars, each star's coins and 3 bonuses.
  const LevelPay pay = shippedLessonPay(7);
  const int rewarded = pay.stars[0] + pay.stars[1] + pay.stars[2];
  EXPECT_EQ(Zel::run.currentStarCount, 3);
  EXPECT_EQ(Zel::run.rewardedCoinsEarned, rewarded);
  EXPECT_EQ(Zel::run.bonusCoinsEarned, 3 * pay.bonus);
  EXPECT_EQ(GameManager::run.totalCoinsEarnedInThisLevel, rewarded);
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 1000 + rewarded + 3 * pay.bonus);
  EXPECT_EQ(GameManager::lastLevel.totalCoinEarned, rewarded + 3 * pay.bonus);
  EXPECT_EQ(stored("levelstars_Level_1_7"), 3);
  EXPECT_EQ(stored("islevelunlocked_Level_1_8"), 1);
  EXPECT_EQ(stored("LastUnlockedLevel"), 8);
  EXPECT_EQ(Zel::totalStarCount.get(), 3);
  EXPECT_FLOAT_EQ(Zel::run.XPEarned, 0.3f);
  EXPECT_TRUE(Zel::run.Level_win_lose);
  EXPECT_TRUE(GameData::run.levelWon);
  EXPECT_TRUE(hud.gameWon);
  EXPECT_EQ(hud.calls["HideOnScreenUI"], 1);
  EXPECT_EQ(Zel::run.noOfRulesNotFollowed, 0);
  EXPECT_EQ(bridge.sent, std::vector<std::string>{"TestADShowNative 103"});
  // The level's scene is gone; its figures stay readable.
  EXPECT_EQ(GameManager::gameManager, nullptr);
  EXPECT_EQ(GameManager::lastLevel.thisLevelNumber, 7);
}

TEST_F(LevelLife, ASpotReportedOutOfOrderIsNotMarkedButShowsItsMessage) {
  loadLevel({{10, false, ""}, {25, false, "SECOND"}});
  touch();
  carBody().setVelocity({0, 0, 0});
  manager().Parked(1, "SECOND", false);
  EXPECT_TRUE(spot(1).enabled());
  EXPECT_EQ(hud.messages, std::vector<std::string>{"SECOND"});
  EXPECT_EQ(manager().currentGameState, State::INGAME);
  // Reports while the level is not being driven are ignored entirely.
  manager().currentGameState = State::PAUSED;
  manager().Parked(0, "FIRST", true);
  EXPECT_TRUE(spot(0).enabled());
  EXPECT_EQ(hud.messages.size(), 1u);
}

// The win's stars come from the lives left and the share of rules followed; its coins from the
// table, for the stars above the best stored so far, plus the bonus for every star.
TEST_F(LevelLife, WinStarsAndCoinsFollowLivesRulesAndTheBestSoFar) {
  struct Case {
    int lives, rules, broken, oldBest;
    int stars;
    std::vector<int> paidStars;  // which star prices are paid
    int bestAfter;
  };
  const Case cases[] = {
      {3, 0, 0, 0, 3, {1, 2, 3}, 3},  // no rules judged: full marks
      {3, 10, 5, 0, 2, {1, 2}, 2},    // exactly half followed scores low
      {3, 10, 4, 1, 3, {2, 3}, 3},    // improving from 1 pays stars 2 and 3
      {2, 10, 0, 0, 2, {1, 2}, 2},    // two lives cap the stars at 2
      {1, 10, 8, 2, 1, {}, 2},        // one star below a best of 2: the bonus only
      {3, 0, 0, 3, 3, {}, 3},         // a replay of a 3-star level: bonuses only
      {0, 10, 0, 0, 0, {}, 0},        // no life left (revives on): nothing paid
  };
  importShippedTables();
  const LevelPay pay = shippedLessonPay(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.broken << "/" << c.rules
                                    << " broken, best " << c.oldBest);
    totalNoOfRules = c.rules;
    Prefs::store().setInt("levelstars_Level_1_7", c.oldBest);
    Prefs::store().setInt(Zel::KEY_COINBALANCE, 0);
    // Figures of an earlier win that a win without stars must not leave standing.
    Zel::run.rewardedCoinsEarned = 999;
    Zel::run.bonusCoinsEarned = 999;
    loadLevel({{10, false, ""}});
    touch();
    manager().currentDamage = c.lives;
    Zel::run.noOfRulesNotFollowed = c.broken;
    manager().currentGameState = State::GAMEWIN;  // as the HUD's win button does
    run(kFrame);
    int rewarded = 0;
    for (int star : c.paidStars) {
      rewarded += pay.stars[static_cast<std::size_t>(star - 1)];
    }
    EXPECT_EQ(Zel::run.currentStarCount, c.stars);
    EXPECT_EQ(Zel::run.rewardedCoinsEarned, rewarded);
    EXPECT_EQ(Zel::run.bonusCoinsEarned, c.stars * pay.bonus);
    EXPECT_EQ(Zel::run.isLevelRewarded, c.stars > c.oldBest);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), rewarded + c.stars * pay.bonus);
    EXPECT_EQ(stored("levelstars_Level_1_7"), c.bestAfter);
    EXPECT_EQ(world->activeScene(), "InterimScreen");
  }
}

}  // namespace
}  // namespace game::testing_support
