/*
 * Compares the running level's number once at start and switches one referenced object off on a
 * match.
 */
#include "game/rules/sign_manager.h"

#include "engine/scene/object.h"
#include "game/level/game_manager.h"

namespace game {

void SignManager::start() {
  GameManager* gm = GameManager::gameManager;
  if (gm != nullptr && gm->thisLevelNumber == kLevelWithoutStop && stopCollider) {
    stopCollider->setActive(false);
  }
}

}  // namespace game
