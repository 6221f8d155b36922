// Spots that watch for the rival, and the rival's start.
#include "game/rules/rival_race.h"

#include <glm/glm.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/rules/park_check.h"
#include "game/traffic/waypoint_driver.h"

namespace game {

void RivalRace::start() {
  for (ParkCheck* check : world().findComponents<ParkCheck>(true)) {
    check->checkForAi = true;
  }
}

void RivalRace::fixedUpdate() {
  const GameManager* gm = GameManager::gameManager;
  if (started_ || gm == nullptr || !gm->myCarRigidbody ||
      gm->currentGameState != GameManager::AllGameStates::INGAME) {
    return;
  }
  // Along the ground: the car's drop onto the road at the start is no pulling away.
  const glm::vec3 velocity = gm->myCarRigidbody->velocity();
  if (glm::length(glm::vec2(velocity.x, velocity.z)) < kPullAwaySpeed) {
    return;
  }
  started_ = true;
  // From here the rival drives as any waypoint car: it stops for what stands in front of it
  // and for good at the end of its lane.
  if (auto* body = object().get<engine::RigidBody>()) {
    body->setConstraints(body->constraints() & ~engine::kFreezePosition);
  }
  if (auto* driver = object().get<AICarDriver>()) {
    driver->setEnabled(true);
  }
}

}  // namespace game
