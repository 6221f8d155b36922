#include "game/tasks/task_cars.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

namespace game::task_cars {

namespace {
engine::RigidBody* bodyOf(engine::Object& car) {
  auto* body = car.get<engine::RigidBody>();
  return body != nullptr ? body : car.getInChildren<engine::RigidBody>(true);
}
}  // namespace

void freeze(engine::Object& car, bool whole) {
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
