// The loss: the car is stopped, the revive offer runs for 7 s of level time, and without an
// answer the loss is recorded and the end scene loads. Also the offer's answers.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr int kLastRevivePriceStep = 4;  // the fifth and later revives cost the fifth price

}  // namespace

void GameManager::stepLose() {
  HudLink* hud = levelHud();
  if (hud != nullptr) {
    hud->HideMap();
  }
  spdlog::info("should show revive screen");
  world().setTimeScale(1);
  if (myCarRigidbody) {
    myCarRigidbody->setVelocity({0, 0, 0});
    myCarRigidbody->setAngularVelocity({0, 0, 0});
    myCarRigidbody->setDrag(kStopDrag);
    myCarRigidbody->setAngularDrag(kStopAngularDrag);
  }
  if (hud != nullptr) {
    // The game lets go of the pedals; that is no press of the player's.
    hud->ReleasePedals();
  }
  reviveStartTimer = static_cast<float>(world().time().timeSinceLevelLoad);
  if (hud != nullptr) {
    hud->ShowRevivePanel(true);
  }
  currentGameState = AllGameStates::REVIVE;
  if (hud != nullptr) {
    hud->HideNotificationPanel();
  }
}

void GameManager::stepRevive() {
  // The offer runs in level time even though the HUD stops the controls.
  world().setTimeScale(1);
  if (myCarRigidbody && myCarRigidbody->drag() < kStopDrag) {
    rampDrag();
  }
  if (ReviveSecondsLeft() > 0) {
    return;
  }
  auto& zel = ZelGameConstants::run;
  zel.Level_win_lose = false;
  zel.noOfRulesNotFollowed = 0;
  // Resting in OTHER, not GAMELOSE: the offer must not open again while the end scene loads.
  currentGameState = AllGameStates::OTHER;
  AdShow::AdLost();
  world().loadScene("GameOver");
}

void GameManager::stepClosing() {
  if (myCarRigidbody && myCarRigidbody->drag() < kStopDrag) {
    rampDrag();
  }
}

void GameManager::rampDrag() {
  const float step = kDragRampPerSecond * static_cast<float>(world().time().deltaTime);
  myCarRigidbody->setDrag(std::min(myCarRigidbody->drag() + step, kStopDrag));
  myCarRigidbody->setAngularDrag(std::min(myCarRigidbody->angularDrag() + step, kStopDrag));
}

double GameManager::ReviveSecondsLeft() const {
  if (currentGameState != AllGameStates::REVIVE) {
    return 0;
  }
  const double end = static_cast<double>(reviveStartTimer) + kReviveWindowSeconds;
  return std::max(end - world().time().timeSinceLevelLoad, 0.0);
}

float GameManager::ReviveClockFill() const {
  return static_cast<float>(ReviveSecondsLeft() / kReviveWindowSeconds);
}

void GameManager::restoreLives() {
  currentDamage = maxDamage;
  ZelGameConstants::run.gameOverByPedestrian = false;
  currentGameState = AllGameStates::INGAME;
  world().setTimeScale(1);
}

bool GameManager::ReviveUsingCoins() {
  if (currentGameState != AllGameStates::REVIVE) {
    return false;
  }
  auto& zel = ZelGameConstants::run;
  const int price = ZelGameConstants::GetReviveCoinsExp(zel.reviveCounter);
  if (ScoreManager::GetCoinBalance() < price) {
    // A short balance buys nothing: the balance never goes below 0.
    return false;
  }
  ScoreManager::AddCoins(-price);
  ZelGameConstants::IsCoinsBought(price);
  totalCreditsEarned -= price;
  if (zel.reviveCounter < kLastRevivePriceStep) {
    zel.reviveCounter += 1;
  }
  zel.GA_ReviveUsedCoins = true;
  zel.GA_ReviveUsedVideo = false;
  Prefs::save();
  restoreLives();
  return true;
}

void GameManager::ReviveFromVideo() {
  if (currentGameState != AllGameStates::REVIVE) {
    return;
  }
  auto& zel = ZelGameConstants::run;
  zel.GA_ReviveUsedVideo = true;
  zel.GA_ReviveUsedCoins = false;
  restoreLives();
}

void GameManager::DeclineRevive() {
  if (currentGameState != AllGameStates::REVIVE) {
    return;
  }
  ZelGameConstants::run.Level_win_lose = false;
  ZelGameConstants::run.noOfRulesNotFollowed = 0;
  currentGameState = AllGameStates::OTHER;
  world().setTimeScale(1);
  world().loadScene("GameOver");
}

}  // namespace game
