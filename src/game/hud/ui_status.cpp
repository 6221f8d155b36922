// What the HUD shows of the level's state: lives, speed, stars, the time-trial clock and the
// map; and the pause, on request and when the app leaves the foreground.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr int kFewestLives = 3;
constexpr int kMostLives = 6;

// The picture of each segment of a bar for `lives` left (1..6). Every segment past the lives
// left is grey, so a bar drawn after several crashes never keeps a full segment beyond an empty
// one.
std::array<const std::string*, kMostLives> segmentLook(int lives, const UIManager& hud) {
  std::array<const std::string*, kMostLives> look{};
  const std::string* fill = lives >= 3   ? &hud.damageGreen
                            : lives == 2 ? &hud.damageYellow
                                         : &hud.damageRed;
  for (int i = 0; i < kMostLives; ++i) {
    look[static_cast<size_t>(i)] = i < lives ? fill : &hud.damageGray;
  }
  return look;
}

}  // namespace

void UIManager::bindStatusActions() {
  action("_Pause", [this](std::string_view) { _Pause(); });
  action("ShowMap", [this](std::string_view) { ShowMap(); });
  action("HideFeedbackPanel", [this](std::string_view) { HideFeedbackPanel(); });
  action("HideFeedbackPanelLater", [this](std::string_view) { HideFeedbackPanelLater(); });
}

void UIManager::update() {
  if (ui != this) {
    return;
  }
  refreshCoins();
  refreshReviveOffer();
  if (engine::Input* input = world().system<engine::Input>()) {
    const bool foreground = input->foreground();
    if (foreground == externalLinkclicked) {
      // The first frame after a change: externalLinkclicked follows the focus.
      OnApplicationFocus(foreground);
      OnApplicationPause(!foreground);
    }
  }
}

void UIManager::UpdateDamage() {
  spdlog::info("UpdateDamage");
  GameManager* gm = manager();
  if (gm == nullptr || gm->maxDamage < kFewestLives || gm->maxDamage > kMostLives) {
    return;
  }
  const int lives = std::clamp(gm->currentDamage, 0, kMostLives);
  const auto index = static_cast<size_t>(gm->maxDamage - kFewestLives);
  hud::show(healthPanels[index], true);
  if (lives == 0) {
    return;  // the bar keeps its last drawing
  }
  const auto look = segmentLook(lives, *this);
  const auto& segments = healthSegments[index];
  for (size_t i = 0; i < segments.size() && i < look.size(); ++i) {
    hud::setPicture(segments[i], *look[i]);
  }
}

void UIManager::UpdateSpeed(float value) {
  if (!speedText) {
    return;
  }
  // Ties go to the even number, as the read-out always did.
  const long mph = std::lrint(value * kMphPerSpeedUnit);
  speedText->text = std::to_string(mph) + " mph";
}

void UIManager::UpdateStars(int num) {
  const int lit = std::min(num, static_cast<int>(stars.size()));
  for (int i = 0; i < lit; ++i) {
    hud::setPicture(stars[static_cast<size_t>(i)], starSprite);
  }
  char total[16];
  std::snprintf(total, sizeof total, "%02d/%d", ZelGameConstants::totalStarCount.get(), kStarTotal);
  hud::setText(totalStarsText, total);
}

void UIManager::UpdateStars() {
  if (const auto& redraw = hudLinks().redrawEndPanelStars) {
    redraw();
  }
}

void UIManager::SetTimerText(const std::string& text) {
  hud::setText(timer, text);
}

void UIManager::_Pause() {
  hud::show(map, false);
  IsEscapePause = true;
  if (HudCar* car = hudCar()) {
    car->CarAccelForward(0);
  }
  world().setTimeScale(0);
  hud::show(onScreenUIPanel, false);
  world().loadScene("Pause", engine::LoadMode::Additive);
  AdShow::AdPause();
}

void UIManager::HideOnScreenUI() {
  hud::show(onScreenUIPanel, false);
}

void UIManager::OnApplicationPause(bool paused) {
  if (IsWatchingVideoAd) {
    return;
  }
  holdLevelMusic(paused || GameManager::run.levelEnd);
  const auto& loading = hudLinks().loadingShown;
  if (loading && loading()) {
    world().setTimeScale(1);
    spdlog::info("Resuming the loading screen");
    return;
  }
  GameManager* gm = manager();
  const bool inGame = gm != nullptr && gm->currentGameState == GameManager::AllGameStates::INGAME;
  if (!paused || !inGame || world().time().timeScale != 1 || IsEscapePause) {
    return;
  }
  ReleasePedals();
  world().setTimeScale(0);
  hud::show(onScreenUIPanel, false);
  IsEscapePause = true;
  world().loadScene("Pause", engine::LoadMode::Additive);
  if (const auto& closeSettings = hudLinks().closeSettings) {
    closeSettings();
  }
}

// The level's music rests while the app is away and plays on where it was when the app returns,
// unless the level has ended meanwhile.
void UIManager::holdLevelMusic(bool hold) {
  GameManager* gm = manager();
  engine::AudioSource* music = gm != nullptr ? gm->object().get<engine::AudioSource>() : nullptr;
  if (music == nullptr) {
    return;
  }
  if (hold) {
    music->pause();
  } else {
    music->unpause();
  }
}

void UIManager::ShowMap() {
  GameManager* gm = manager();
  engine::Object* levelMap = gm != nullptr ? gm->map.get() : map.get();
  if (levelMap != nullptr) {
    levelMap->setActive(!levelMap->activeSelf());
  }
}

void UIManager::HideMap() {
  hud::show(map, false);
}

}  // namespace game
