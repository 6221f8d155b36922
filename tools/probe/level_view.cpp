/*
 * Reads the running level through the game's static manager pointer and turns it into plain values
 * and JSON. Every car reading starts from `playerCar`, which needs both a manager and its `myCar`;
 * without them the optional readers return nothing and the JSON ones null. Pointers are looked up
 * again on each call, so none is kept here from one level to the next.
 */
#include "level_view.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/car_rig.h"
#include "game/vehicle/vehicle_control.h"

namespace probe {

namespace {
using Json = nlohmann::json;
using State = game::GameManager::AllGameStates;
constexpr float kHudMph = 1.3f;  // the HUD shows `speed` times this as mph
constexpr float kDegrees = 57.2957795f;

const char* stateName(State state) {
  switch (state) {
    case State::WAITING:
      return "WAITING";
    case State::INGAME:
      return "INGAME";
    case State::PAUSED:
      return "PAUSED";
    case State::GAMEWIN:
      return "GAMEWIN";
    case State::GAMELOSE:
      return "GAMELOSE";
    case State::REVIVE:
      return "REVIVE";
    case State::OTHER:
      return "OTHER";
  }
  return "OTHER";
}
}  // namespace

game::GameManager* levelManager() {
  return game::GameManager::gameManager;
}

game::VehicleControl* playerCar() {
  game::GameManager* manager = levelManager();
  if (manager == nullptr || !manager->myCar) {
    return nullptr;
  }
  engine::Object& car = manager->myCar->object();
  // The control may sit on `myCar`'s own object or elsewhere in its hierarchy, so the fallback
  // searches down from the root.
  if (auto* control = car.get<game::VehicleControl>()) {
    return control;
  }
  return car.root()->getInChildren<game::VehicleControl>(true);
}

namespace {

// The furthest point ahead of `origin` along `forward` of the tagged body boxes at or below `o`.
float frontOf(const engine::Object& o, const glm::vec3& origin, const glm::vec3& forward) {
  // An object without a tagged box counts as 0, so a car with no such box has its nose at its own
  // centre.
  float front = 0;
  const auto* box = o.get<engine::BoxCollider>();
  if (box != nullptr && o.tag() == game::kCarColliderTag) {
    // The middle of the box's +z face in the object's own space: centre z 0.2 and size z 4 put it
    // at 2.2. The matrix then takes it to the world, where the dot product keeps only the distance
    // along `forward`.
    glm::vec3 tip = box->center() + glm::vec3(0, 0, 0.5f * box->size().z);
    front = glm::dot(glm::vec3(o.worldMatrix() * glm::vec4(tip, 1)) - origin, forward);
  }
  for (const engine::Object* child : o.children()) {
    front = std::max(front, frontOf(*child, origin, forward));
  }
  return front;
}

}  // namespace

std::optional<float> noseAhead() {
  game::VehicleControl* car = playerCar();
  if (car == nullptr) {
    return std::nullopt;
  }
  const engine::Object& body = car->object();
  return frontOf(body, body.position(), body.forward());
}

std::optional<CarReading> readCar() {
  game::VehicleControl* car = playerCar();
  if (car == nullptr) {
    return std::nullopt;
  }
  CarReading reading;
  engine::Object& body = car->object();
  reading.name = body.name();
  reading.position = body.position();
  glm::vec3 forward = body.forward();
  float heading = std::atan2(forward.x, forward.z) * kDegrees;
  // atan2 gives -180 to 180, so a car facing -x reads -90 and is reported as 270.
  reading.headingDegrees = heading < 0 ? heading + 360.0f : heading;
  reading.mph = car->speed * kHudMph;
  if (car->myRigidbody) {
    // Projected on the forward axis, so sideways sliding adds nothing and backing up is negative.
    // Without a rigid body it stays 0, while `mph` still follows the car's own `speed`.
    reading.metresPerSecond = glm::dot(car->myRigidbody->velocity(), forward);
  }
  reading.gear = car->reverseGearActive ? "R" : std::to_string(car->currentGear);
  return reading;
}

std::string levelStateName() {
  game::GameManager* manager = levelManager();
  return manager == nullptr ? "" : stateName(manager->currentGameState);
}

Json levelJson() {
  game::GameManager* manager = levelManager();
  if (manager == nullptr) {
    return nullptr;
  }
  Json level;
  level["state"] = levelStateName();
  level["number"] = manager->thisLevelNumber;
  level["lives"] = manager->currentDamage;
  level["spot"] = manager->currentParkingNumber;
  level["spots"] = manager->allParkings.size();
  level["rules"] = manager->totalNoOfRules;
  level["rulesBroken"] = game::ZelGameConstants::run.noOfRulesNotFollowed;
  // One key carries either reading: the time left when the level has a timer, otherwise the
  // manager's `timer`.
  level["time"] = manager->hasTimer ? manager->timeRemaining : manager->timer;
  return level;
}

Json carJson() {
  auto reading = readCar();
  if (!reading) {
    return nullptr;
  }
  Json car;
  car["name"] = reading->name;
  car["position"] = {reading->position.x, reading->position.y, reading->position.z};
  car["heading"] = reading->headingDegrees;
  car["mph"] = reading->mph;
  car["gear"] = reading->gear;
  return car;
}

}  // namespace probe
