/*
 * Moves a parking spot to a second place when the player's car is an authorised vehicle. The car
 * model is looked up at start and cached, and looked up again on a trigger entry if it was not
 * there yet.
 */
#include "game/rules/authorized_vehicle_check.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/vehicle/cars.h"

namespace game {

namespace {

Cars* playerCars() {
  const GameManager* manager = GameManager::gameManager;
  if (manager == nullptr || !manager->myCar) {
    return nullptr;
  }
  engine::Object& car = manager->myCar->object();
  Cars* cars = car.get<Cars>();
  return cars != nullptr ? cars : car.getInChildren<Cars>(true);
}

}  // namespace

void AuthorizedVehicle_Check::start() {
  car = playerCars();
}

void AuthorizedVehicle_Check::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kCarTag) {
    return;
  }
  if (!car) {
    car = playerCars();  // a car handed over after the first frame
  }
  engine::Object* spot = parkingSpot.get();
  if (spot == nullptr || !car || !car->isAutorizedVehicle) {
    return;
  }
  // Both values are absolute, so entering again writes the same place and does not shift the spot
  // further.
  spot->local().position = parkingSpotPosition;
  spot->setLocalEulerAngles(parkingSpotRotation);
}

}  // namespace game
