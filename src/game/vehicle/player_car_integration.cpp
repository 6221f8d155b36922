/*
 * Splices a model's body and wheels into the template car during awake. Nothing is destroyed
 * unless both bodies and both wheel sets are found. The wiring steps then write the model's
 * objects into the controller and the car component while the old and new bodies both exist; only
 * afterwards are the placeholders deleted, the new parts reparented and the emptied model removed.
 * A delayed second stage deletes leftover wheel colliders and then the component itself.
 */
#include "game/vehicle/player_car_integration.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

namespace {

bool nameHas(const engine::Object& object, std::string_view word) {
  return object.name().find(word) != std::string::npos;
}

}  // namespace

void PlayerCarIntegration::awake() {
  action("DestroyWheels", [this](std::string_view) { DestroyWheels(); });
  vehicle = object().get<VehicleControl>();
  car = object().get<Cars>();
  if (Cars* cars = car.get()) {
    cars->setEnabled(false);
  }
  if (!findParts()) {
    spdlog::error("Car {} cannot be assembled: its model lacks a body or wheels", object().name());
    return;
  }
  wireWheels();
  wireLamps();
  wireBlinkers();
  moveTemplateLamps();
  wireDoors();
  // The wiring above reads lamps out of the old body, so the placeholders can go only now. The new
  // parts must leave the model before it is destroyed below, or they would go with it.
  world().destroy(oldWheels.get());
  world().destroy(oldBody.get());
  newBody->setParent(&object());
  newWheels->setParent(&object());
  if (Cars* cars = car.get()) {
    cars->body = newBody->get<engine::MeshRenderer>();
    cars->carName = object().name();
  }
  invoke("DestroyWheels", kDestroyWheelsDelay);
  world().destroy(newCar.get());
}

bool PlayerCarIntegration::findParts() {
  engine::Object* model = newCar.get();
  if (model == nullptr || !vehicle) {
    return false;
  }
  oldBody = object().findChild("Body");
  newBody = model->findChild("Body");
  oldWheels = object().findChild("Wheels");
  newWheels = model->findChild("Wheels");
  return oldBody && newBody && oldWheels && newWheels;
}

void PlayerCarIntegration::wireWheels() {
  // VehicleControl::makeWheels reads these four refs when the controller wakes; if one name is not
  // found, it ends with an empty wheel list.
  ConnectWheel& wheels = vehicle->carWheels.wheels;
  wheels.frontRight = newWheels->findChild("FrontRight");
  wheels.frontLeft = newWheels->findChild("FrontLeft");
  wheels.backRight = newWheels->findChild("BackRight");
  wheels.backLeft = newWheels->findChild("BackLeft");
}

void PlayerCarIntegration::wireLamps() {
  engine::Object* reverse = newBody->findChild("Reverse_Lights");
  newReverseLights = {reverse};
  if (engine::Object* old = oldBody->findChild("Reverse_Lights")) {
    world().destroy(old);
  }
  // Only the first slot is swapped: an empty list stays empty and later entries are kept.
  if (!vehicle->reverseLights.empty()) {
    vehicle->reverseLights[0] = reverse;
  }
  oldTailLight = oldBody->findChild("Tail_Lights");
  newTailLight = newBody->findChild("Tail_Lights");
  if (!vehicle->brakeLightsObj.empty()) {
    vehicle->brakeLightsObj[0] = newTailLight;
  }
}

void PlayerCarIntegration::wireBlinkers() {
  // Both lists are saved before the clear, because the clear also runs for a model without
  // Blinkers, which leaves the controller with no blinker lamps.
  oldLeftBlinkers = vehicle->leftBlinker;
  oldRightBlinkers = vehicle->rightBlinker;
  newBlinkers = newBody->findChild("Blinkers");
  vehicle->leftBlinker.clear();
  vehicle->rightBlinker.clear();
  if (!newBlinkers) {
    return;
  }
  // A lamp whose name holds both words serves both sides.
  for (engine::Object* lamp : newBlinkers->children()) {
    // The match is case-sensitive: "left_front" joins the left list, "Left_front" joins neither.
    if (nameHas(*lamp, "left")) {
      vehicle->leftBlinker.emplace_back(lamp);
    }
    if (nameHas(*lamp, "right")) {
      vehicle->rightBlinker.emplace_back(lamp);
    }
  }
}

void PlayerCarIntegration::moveTemplateLamps() {
  headlights = oldBody->findChild("Headlights");
  dipperHeadlights = oldBody->findChild("dipper headlights");
  shadow = oldBody->findChild("Shadow");
  // Under the new body these three outlive the old one.
  for (engine::Object* part : {headlights.get(), dipperHeadlights.get(), shadow.get()}) {
    if (part != nullptr) {
      part->setParent(newBody.get());
    }
  }
}

void PlayerCarIntegration::wireDoors() {
  doors = newBody->findChild("Doors");
  if (!doors || !car) {
    return;
  }
  leftDoor = doors->findChild("Door_Left");
  rightDoor = doors->findChild("Door_Right");
  car->leftDoor = leftDoor ? leftDoor->get<engine::MeshRenderer>() : nullptr;
  car->rightDoor = rightDoor ? rightDoor->get<engine::MeshRenderer>() : nullptr;
}

void PlayerCarIntegration::DestroyWheels() {
  // Only the model's own wheel colliders are meant: removing the controller's four would leave
  // the car without wheels, so those are never counted.
  int removed = 0;
  // A collider is the controller's when its pointer matches one in vehicle->wheels. With four of
  // those and four from the model, the loop passes over the first kind and destroys the objects
  // that carry the other four; the limit ends the search if more follow.
  for (engine::WheelCollider* wheel : object().getAllInChildren<engine::WheelCollider>(true)) {
    if (removed == kTemplateWheelColliders) {
      break;
    }
    bool controllers = vehicle && std::any_of(vehicle->wheels.begin(), vehicle->wheels.end(),
                                              [&](const WheelComponent& own) {
                                                return own.collider.get() == wheel;
                                              });
    if (!controllers) {
      world().destroy(&wheel->object());
      ++removed;
    }
  }
  world().destroy(this);
}

}  // namespace game
