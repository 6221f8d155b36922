/*
 * Picks the distance limit by the current state, so at 150 m a sleeper stays asleep and one awake
 * stays awake.
 */
#include "game/traffic/far_sleep.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace game::traffic {

bool sleepsAt(float distance, bool asleep) {
  return asleep ? distance > kWakeDistance : distance > kSleepDistance;
}

void setColliders(engine::Object& root, bool on) {
  for (engine::Collider* collider : root.getAllInChildren<engine::Collider>(true)) {
    collider->setEnabled(on);
  }
}

}  // namespace game::traffic
