// A loss: the car stops dead, the revive offer runs 7 s of level time, and without an answer
// the loss is recorded and "GameOver" loads. Revives buy a full new life and a fresh window.
#include <gtest/gtest.h>

#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "level_fixture.h"

namespace game::testing_support {
namespace {

using State = GameManager::AllGameStates;
using Zel = ZelGameConstants;

class ReviveAndLoss : public LevelTest {
 protected:
  void startDriving() {
    loadLevel({{30, false, ""}});
    touch();
    carBody().setVelocity({0, 0, 6});
    run(0.5);
  }
  // What a crash that takes the last life does.
  void crash() {
    manager().currentDamage = 0;
    manager().currentGameState = State::GAMELOSE;
    run(kFrame);
    ASSERT_EQ(manager().currentGameState, State::REVIVE);
  }
};

TEST_F(ReviveAndLoss, UnansweredOfferEndsTheLevelAfterSevenSecondsOfLevelTime) {
  startDriving();
  Zel::run.noOfRulesNotFollowed = 3;
  crash();
  EXPECT_EQ(hud.calls["ShowRevive"], 1);
  // The game's own release of the pedals, never a press of the player's.
  EXPECT_EQ(hud.calls["ReleasePedals"], 1);
  EXPECT_EQ(carBody().velocity(), glm::vec3(0));
  EXPECT_EQ(carBody().drag(), GameManager::kStopDrag);
  EXPECT_NEAR(manager().ReviveSecondsLeft(), 7.0, 0.05);
  const glm::vec3 stoppedAt = carBody().object().position();

  run(6.9);
  EXPECT_EQ(manager().currentGameState, State::REVIVE);
  EXPECT_NEAR(manager().ReviveClockFill(), 0.1 / 7.0, 0.01);
  EXPECT_NEAR(glm::length(carBody().object().position() - stoppedAt), 0, 1e-3);
  EXPECT_TRUE(bridge.sent.empty());

  run(0.2);
  EXPECT_EQ(world->activeScene(), "GameOver");
  EXPECT_FALSE(Zel::run.Level_win_lose);
  EXPECT_EQ(bridge.sent, std::vector<std::string>{"TestADShowNative 104"});
  EXPECT_EQ(hud.calls["ShowRevive"], 1) << "the offer opened again while the end loaded";

  // The broken rules of the lost attempt do not lower the stars of the next one.
  Zel::run.noOfRulesNotFollowed = 3;
  loadLevel({{30, false, ""}});
  EXPECT_EQ(Zel::run.noOfRulesNotFollowed, 0);
}

TEST_F(ReviveAndLoss, CoinReviveRestoresLivesOnceAndNeverTakesTheBalanceBelowZero) {
  Prefs::store().setInt(Zel::KEY_COINBALANCE, 250);
  const int firstPrice = Zel::GetReviveCoinsExp(0);
  const int secondPrice = Zel::GetReviveCoinsExp(1);
  ASSERT_LE(firstPrice, 250);
  ASSERT_GT(secondPrice, 250 - firstPrice);
  startDriving();
  crash();
  run(3);
  ASSERT_TRUE(manager().ReviveUsingCoins());
  EXPECT_EQ(manager().currentGameState, State::INGAME);
  EXPECT_EQ(manager().currentDamage, manager().maxDamage);
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 250 - firstPrice);
  EXPECT_EQ(Zel::run.reviveCounter, 1);
  EXPECT_TRUE(Zel::run.GA_ReviveUsedCoins);

  // Driving again: the old window has no say any more.
  carBody().setVelocity({0, 0, 4});
  run(6);
  EXPECT_EQ(manager().currentGameState, State::INGAME);
  EXPECT_EQ(carBody().drag(), 0.0f);

  // The second loss opens a full new window; its price is more than is left.
  crash();
  run(6.5);
  EXPECT_FALSE(manager().ReviveUsingCoins());
  EXPECT_EQ(ScoreManager::GetCoinBalance(), 250 - firstPrice);
  EXPECT_EQ(manager().currentGameState, State::REVIVE);
  run(0.6);
  EXPECT_EQ(world->activeScene(), "GameOver");
}

TEST_F(ReviveAndLoss, VideoReviveAndDeclineAnswerOnlyAnOpenOffer) {
  startDriving();
  manager().ReviveFromVideo();
  EXPECT_EQ(manager().currentGameState, State::INGAME) << "no offer was open";
  crash();
  manager().ReviveFromVideo();
  EXPECT_EQ(manager().currentGameState, State::INGAME);
  EXPECT_EQ(manager().currentDamage, manager().maxDamage);
  crash();
  manager().DeclineRevive();
  run(kFrame);
  EXPECT_EQ(world->activeScene(), "GameOver");
  EXPECT_FALSE(Zel::run.Level_win_lose);
}

TEST_F(ReviveAndLoss, GoingToTheBackgroundReleasesThePedalsAsTheGame) {
  startDriving();
  platform::InputEvent lost;
  lost.type = platform::InputEvent::Type::ForegroundLost;
  input->push(lost);
  run(kFrame);
  EXPECT_EQ(hud.calls["ReleasePedals"], 1);
  platform::InputEvent back;
  back.type = platform::InputEvent::Type::ForegroundGained;
  input->push(back);
  run(kFrame);
  EXPECT_EQ(hud.calls["ReleasePedals"], 2);
}

}  // namespace
}  // namespace game::testing_support
