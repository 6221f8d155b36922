/*
 * Steps through the level's cars in list order, one per Switch(). start() finds the camera before
 * its first Switch(), which needs it to follow the new car; later switches can also come through
 * the "Switch" action.
 */
#include "game/tasks/switch_car.h"

#include <spdlog/spdlog.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/tasks/task_cars.h"
#include "game/vehicle/car_cameras.h"
#include "game/vehicle/cars.h"

namespace game {

void SwitchCar::awake() {
  action("Switch", [this](std::string_view) { Switch(); });
}

void SwitchCar::start() {
  if (!cam) {
    cam = world().findComponent<CarCameras>();
  }
  Switch();
}

void SwitchCar::Switch() {
  const int next = counter + 1;
  if (next < 0 || next >= static_cast<int>(cars.size()) || !cars[static_cast<std::size_t>(next)]) {
    return;  // no car to hand over to: the current one keeps driving
  }
  // Moves on only after the checks, so a refused switch leaves the index on the car being driven.
  counter = next;
  for (const auto& entry : cars) {
    if (!entry) {
      continue;
    }
    if (carsContainer) {
      entry->setParent(carsContainer.get());
    }
    entry->setActive(true);
    entry->local().scale = glm::vec3(1);
    // The next car is frozen here too; drive() below must come after the loop to free its body and
    // restart its components.
    task_cars::freeze(*entry, true);
    if (auto* model = entry->getInChildren<Cars>(true)) {
      model->currentCamPos = Cars::allCamPos::normal;
    }
  }
  engine::Object& car = *cars[static_cast<std::size_t>(counter)];
  task_cars::drive(car);
  if (cam) {
    cam->target = &car;
    cam->targetRigidbody = car.get<engine::RigidBody>();
  }
  spdlog::info("Counter  {}", counter);
}

}  // namespace game
