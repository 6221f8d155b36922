/*
 * Overwrites the shared statics in place; car and HUD hooks connected earlier must be connected
 * again afterwards.
 */
#include "game/level/level_statics.h"

#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/rules/park_check.h"

namespace game {

void resetLevelStatics() {
  GameManager::run = GameManagerRunState{};
  GameManager::lastLevel = LastLevelRecord{};
  ParkCheck::count = 0;
  resetLevelLinks();
}

}  // namespace game
