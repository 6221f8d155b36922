// Looping pedestrians and their spawner.
#include "game/traffic/smart_pedestrian.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/map/polyline.h"
#include "game/traffic/crossing_pedestrian.h"
#include "game/traffic/walk_cycle.h"
#include "game/traffic/waypoints.h"

namespace game {

// On false the output is left untouched, so a caller must test the result before reading the
// position.
bool playerCarPosition(glm::vec3& position) {
  GameManager* gm = GameManager::gameManager;
  if (gm == nullptr || !gm->myCarRigidbody) {
    return false;
  }
  position = gm->myCarRigidbody->object().position();
  return true;
}

namespace {

float distanceToCar(const engine::Object& object) {
  glm::vec3 car;
  if (!playerCarPosition(car)) {
    // With no car the distance is huge, so walkers count as far away and go to sleep.
    return 1e9f;
  }
  return glm::distance(car, object.position());
}

}  // namespace

// Looks for the route among the children of this object's parent; if several carry a container,
// the last one wins. A train leaves anim unset here, which is why wake() tests it.
void SmartPedestrian::start() {
  if (engine::Object* parent = object().parent()) {
    for (engine::Object* child : parent->children()) {
      if (auto* container = child->get<WaypointContainer>()) {
        waypointsContainer = container;
      }
    }
  }
  face(currentWaypoint);
  if (!isTrain) {
    anim = object().getInChildren<engine::Animator>(true);
    if (anim) {
      anim->play(walk::kWalk);
      anim->setBool(walk::kWalking, true);
    }
  }
}

void SmartPedestrian::face(int waypoint) {
  if (!waypointsContainer || waypointsContainer->size() == 0) {
    return;
  }
  const glm::vec3 target = waypointsContainer->point(static_cast<std::size_t>(waypoint));
  const glm::vec2 to = map::ground(target) - map::ground(object().position());
  // Closer than a centimetre the direction is too short to give a meaningful heading, so the old
  // one stays.
  if (glm::length(to) > 0.01f) {
    object().setEulerAngles({0, map::headingOf(to), 0});
  }
}

// Switches the mover, the animator and the child objects, but not this object or this component,
// so update() can keep running during sleep and wake the walker again.
void SmartPedestrian::wake(bool awake) {
  if (auto* move = object().get<MoveForward>()) {
    move->setEnabled(awake);
  }
  if (anim) {
    anim->setEnabled(awake);
  }
  for (engine::Object* child : object().children()) {
    child->setActive(awake);
  }
}

void SmartPedestrian::update() {
  // The timer doubles as the sleep state: above zero the walker is asleep and counting down,
  // otherwise it is awake and following its waypoints.
  if (timer > 0) {
    timer -= static_cast<float>(world().time().deltaTime);
    if (timer <= 0) {
      if (distanceToCar(object()) < kAwakeMetres) {
        wake(true);
      } else {
        timer = kRecheckSeconds;
      }
    }
  } else if (waypointsContainer && waypointsContainer->size() > 0) {
    const glm::vec3 target = waypointsContainer->point(static_cast<std::size_t>(currentWaypoint));
    if (glm::distance(map::ground(target), map::ground(object().position())) < kReachedMetres) {
      // Wraps round to close the loop: with four waypoints, 3 is followed by 0.
      currentWaypoint = (currentWaypoint + 1) % static_cast<int>(waypointsContainer->size());
      face(currentWaypoint);
    }
  }
  // Asleep, its second starts again on every frame the car is far: it wakes a second after the
  // car has come back near.
  if (!isTrain && distanceToCar(object()) > kAwakeMetres) {
    // A timer at zero means the walker is still awake, so the parts are switched off once, on the
    // first far frame, and not again while it sleeps.
    if (timer <= 0) {
      wake(false);
    }
    timer = kRecheckSeconds;
  }
}

void SmartPedestrianController::start() {
  if (!pedestrianParent || pedestrianModels <= 0 || !makeModel) {
    return;
  }
  for (engine::Object* holder : pedestrianParent->children()) {
    // The last model of the list is never chosen.
    const int choices = pedestrianModels - 1;
    // The upper bound is exclusive: five models give choices = 4 and an index from 0 to 3. A
    // single model gives choices = 0, so the draw is skipped and index 0 is used.
    const int index = choices > 0 ? world().random().range(0, choices) : 0;
    engine::Object* copy = makeModel(index, *holder);
    if (copy == nullptr) {
      // A holder whose model could not be made is not recorded, so the loop below does not
      // activate it.
      continue;
    }
    for (engine::Object* child : holder->children()) {
      if (auto* container = child->get<WaypointContainer>(); container && container->size() > 0) {
        copy->setPosition(container->point(0));
      }
    }
    pedestrians.emplace_back(holder);
  }
  glm::vec3 car{0};
  const bool hasCar = playerCarPosition(car);
  lastUpdatePos = hasCar ? car : glm::vec3(0);
  // Holders are only switched on here: one beyond kShowMetres, or any of them when there is no
  // car, keeps the active state it had.
  for (auto& holder : pedestrians) {
    if (holder && hasCar && glm::distance(holder->position(), car) < kShowMetres) {
      holder->setActive(true);
    }
  }
}

}  // namespace game
