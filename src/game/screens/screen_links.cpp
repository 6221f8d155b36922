/*
 * Holds the one ScreenLinks table of callbacks and forwards the menus' requests to the running
 * level's manager and HUD. The forwarding functions do nothing when their target is absent.
 */
#include "game/screens/screen_links.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"

namespace game {

namespace {
ScreenLinks links;
}

ScreenLinks& screenLinks() {
  return links;
}
void resetScreenLinks() {
  // A fresh table leaves every callback empty, so owners must assign theirs again afterwards.
  links = ScreenLinks{};
}

void SetLevelAudio(bool on) {
  GameManager* manager = GameManager::gameManager;
  if (manager == nullptr) {
    return;
  }
  if (auto* source = manager->object().get<engine::AudioSource>()) {
    source->setEnabled(on);
  }
}

void ShowHudControls(bool show) {
  UIManager* hud = UIManager::ui;
  if (hud == nullptr) {
    return;
  }
  // Hiding goes through the HUD's own method, while showing just activates the panel.
  if (!show) {
    hud->HideOnScreenUI();
    return;
  }
  if (engine::Object* panel = hud->onScreenUIPanel.get()) {
    panel->setActive(true);
  }
}

void RelayHud() {
  if (UIManager::ui != nullptr) {
    UIManager::ui->UpdateDrive();
  }
}

bool LevelManagerExists() {
  return GameManager::gameManager != nullptr;
}

bool LevelRunning() {
  GameManager* manager = GameManager::gameManager;
  return manager != nullptr && manager->currentGameState != GameManager::AllGameStates::OTHER;
}

}  // namespace game
