// The revive offer: shown with its price and clock for the level manager's window, answered by
// coins (only when the balance covers the price), a rewarded video (only once the reward
// arrives) or "no thanks".
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/host/platform_services.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ga_helper.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using State = GameManager::AllGameStates;
using Mode = ZelEnums::ChapterMode;

bool offerOpen(const GameManager* gm) {
  return gm != nullptr && gm->currentGameState == State::REVIVE;
}

}  // namespace

void UIManager::bindReviveActions() {
  action("ReviveUsingCoins", [this](std::string_view) { ReviveUsingCoins(); });
  action("WatchAd", [this](std::string_view) { WatchAd(); });
  action("NoThanksOnRevive", [this](std::string_view) { NoThanksOnRevive(); });
  action("CloseAd", [this](std::string_view text) { CloseAd(text); });
  action("UpdateReviveTimer", [this](std::string_view amount) {
    UpdateReviveTimer(std::strtof(std::string(amount).c_str(), nullptr));
  });
}

int UIManager::RevivePrice() {
  return ZelGameConstants::GetReviveCoinsExp(ZelGameConstants::run.reviveCounter);
}

bool UIManager::CanAffordRevive() {
  return ScoreManager::GetCoinBalance() >= RevivePrice();
}

std::string UIManager::reviveModeWord(bool skipEvent) const {
  switch (ZelGameConstants::run.curMode) {
    case Mode::NIGHT:
      return "Night mode";
    case Mode::CHALLENGES:
      return "Challenge mode";
    case Mode::FREE: {
      const std::string& scene = world().activeScene();
      const char* light = scene == "roadsigns"         ? "Day"
                          : scene == "roadsigns_dusk"  ? "Dusk"
                          : scene == "roadsigns_night" ? "Night"
                                                       : "1";
      return std::string("Free drive ") + light;
    }
    default:
      return skipEvent ? "Pravel" : "Pravel mode";
  }
}

std::string UIManager::reviveModeLabel() const {
  GameManager* gm = manager();
  if (ZelGameConstants::run.curMode == Mode::FREE || gm == nullptr) {
    return {};
  }
  return std::to_string(gm->thisLevelNumber);
}

void UIManager::ShowRevivePanel(bool show) {
  if (!revivePanel) {
    return;
  }
  if (!show) {
    // The manager closes the offer after a revive; with the offer still open it is a decline.
    if (offerOpen(manager())) {
      NoThanksOnRevive();
    } else {
      restoreAfterRevive();
    }
    return;
  }
  waitingForVideo_ = false;
  hud::setText(reviveUsingCoinsText, std::to_string(RevivePrice()));
  GAHelper::LogEvent("Revive - Popup", reviveModeWord(), reviveModeLabel(), 1);
  world().setTimeScale(0);
  hud::show(onScreenUIPanel, false);
  // The offer is on screen for the whole window, with its clock.
  revivePanel->setActive(true);
  refreshReviveOffer();
}

void UIManager::refreshReviveOffer() {
  if (!hud::shown(revivePanel)) {
    return;
  }
  if (reviveCoinsButton) {
    reviveCoinsButton->setInteractable(CanAffordRevive());
  }
  GameManager* gm = manager();
  if (gm == nullptr) {
    return;
  }
  UpdateReviveTimer(gm->ReviveClockFill());
  const int seconds = static_cast<int>(std::ceil(gm->ReviveSecondsLeft()));
  hud::setText(reviveSecondsText, std::to_string(seconds));
}

void UIManager::ReviveUsingCoins() {
  GameManager* gm = manager();
  if (!CanAffordRevive() || !offerOpen(gm)) {
    return;  // the button is disabled then; a key or a stale tap buys nothing
  }
  if (!gm->ReviveUsingCoins()) {
    return;
  }
  if (gm->isTimetrial) {
    gm->maxTimeInSeconds += originalMaxTimeInSec;
  }
  restoreAfterRevive();
}

void UIManager::WatchAd() {
  GameManager* gm = manager();
  if (!offerOpen(gm) || waitingForVideo_) {
    return;
  }
  waitingForVideo_ = true;
  // The offer stays open and its clock runs until the reward arrives.
  if (const auto& video = hudLinks().showRewardedVideo) {
    video();
  } else if (platformServices().developmentBuild) {
    OnReviveVideoReward(true);  // development runs have no video service
    return;
  }
  if (platformServices().device.online) {
    GAHelper::LogEvent("Watch a Video", "Tapped");
    GAHelper::LogEvent("Revive - Watch Video", reviveModeWord(), reviveModeLabel(), 1);
  }
}

void UIManager::OnReviveVideoReward(bool rewarded) {
  waitingForVideo_ = false;
  GameManager* gm = manager();
  if (!rewarded || !offerOpen(gm)) {
    return;  // no reward: the offer runs on and ends the level when its time is up
  }
  ZelGameConstants::NoOFAdsWatched.set(ZelGameConstants::NoOFAdsWatched.get() + 1);
  GAHelper::LogEvent("Revive - Watch Video", "Video Count",
                     std::to_string(ZelGameConstants::NoOFAdsWatched.get()), 1);
  if (gm->isTimetrial) {
    gm->maxTimeInSeconds += originalMaxTimeInSec;
  }
  gm->ReviveFromVideo();
  restoreAfterRevive();
}

void UIManager::restoreAfterRevive() {
  world().setTimeScale(1);
  hud::show(revivePanel, false);
  hud::show(onScreenUIPanel, true);
  UpdateDamage();
  refreshCoins();
  ZelGameConstants::run.gameOverByPedestrian = false;
}

void UIManager::NoThanksOnRevive() {
  if (revivePanel) {
    world().setTimeScale(1);
    hud::show(onScreenUIPanel, true);
    revivePanel->setActive(false);
    spdlog::info("hiding revive panel here");
  }
  GAHelper::LogEvent("Revive - skip", reviveModeWord(true), reviveModeLabel(), 1);
  ZelGameConstants::run.Level_win_lose = false;
  GameManager* gm = manager();
  if (offerOpen(gm)) {
    gm->DeclineRevive();  // records the loss and loads "GameOver"
  } else if (gm == nullptr) {
    world().loadScene("GameOver");
  }
}

void UIManager::UpdateReviveTimer(float amount) {
  if (reviveTimer) {
    reviveTimer->fillAmount = std::clamp(amount, 0.0f, 1.0f);
  }
}

}  // namespace game
