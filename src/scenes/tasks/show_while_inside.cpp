/*
 * Counts the player car's colliders across the trigger volumes, so the object appears with the
 * first one in and goes with the last one out.
 */
#include "scenes/tasks/show_while_inside.h"

#include "engine/scene/object.h"
#include "game/tasks/task_triggers.h"

namespace scenes::tasks {

void ShowWhileInside::onTriggerEnter(engine::Collider& other) {
  if (game::isPlayerCar(other) && ++inside_ == 1 && shown) {
    shown->setActive(true);
  }
}

void ShowWhileInside::onTriggerExit(engine::Collider& other) {
  if (game::isPlayerCar(other) && --inside_ == 0 && shown) {
    shown->setActive(false);
  }
}

}  // namespace scenes::tasks
