#include "game/tasks/task_cars.h"

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/vehicle/car_rig.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

namespace game::task_cars {

namespace {
// A standing car's body collider wears this tag in place of the player's: the level's spots and
// rule zones, which watch for the player's car by its tag, leave the cars that wait alone.
constexpr const char* kStandingTag = "StandingCar";

void retag(engine::Object& car, const std::string& from, const std::string& to) {
  if (car.tag() == from) {
    car.setTag(to);
  }
  for (engine::Object* child : car.children()) {
    retag(*child, from, to);
  }
}

engine::RigidBody* bodyOf(engine::Object& car) {
  auto* body = car.get<engine::RigidBody>();
  return body != nullptr ? body : car.getInChildren<engine::RigidBody>(true);
}
}  // namespace

void freeze(engine::Object& car, bool whole) {
  retag(car, kCarColliderTag, kStandingTag);
  if (auto* body = bodyOf(car)) {
    body->setKinematic(true);
  }
  if (auto* control = car.getInChildren<VehicleControl>(true)) {
    control->setEnabled(false);
  }
  if (whole) {
    if (auto* cars = car.getInChildren<Cars>(true)) {
      cars->setEnabled(false);
    }
  }
}

void drive(engine::Object& car) {
  retag(car, kStandingTag, kCarColliderTag);
  engine::RigidBody* body = bodyOf(car);
  if (body != nullptr) {
    body->setKinematic(false);
  }
  if (auto* control = car.getInChildren<VehicleControl>(true)) {
    control->setEnabled(true);
  }
  if (auto* cars = car.getInChildren<Cars>(true)) {
    // Handed over from the outside: the chase view, which also brings the camera beside it.
    cars->currentCamPos = Cars::allCamPos::normal;
    cars->setEnabled(true);
  }
  if (GameManager* gm = GameManager::gameManager) {
    const auto& carOf = levelLinks().carOf;
    CarLink* link = carOf ? carOf(car) : car.getInChildren<CarLink>(true);
    gm->myCar = link;
    gm->myCarRigidbody = body;
  }
}

}  // namespace game::task_cars
