// The player's car: chosen in the garage, spawned from the catalogue at the level's first slot.
#include <spdlog/spdlog.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "game/level/game_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr Setting<int> kCarNumber{"Car", 0};

// The first record of that name in garage order, or null.
const DynamicCarProperties* findRecord(const std::string& name) {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  return catalogue ? catalogue->FindCar(name) : nullptr;
}

// The last record of that name, as a whole walk of the list leaves it.
const DynamicCarProperties* lastRecordNamed(const std::string& name) {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  const DynamicCarProperties* found = nullptr;
  if (catalogue != nullptr) {
    for (const auto& car : catalogue->SortedDynamicCars) {
      if (car.CarName == name) {
        found = &car;
      }
    }
  }
  return found;
}

}  // namespace

void GameManager::spawnCar() {
  carNumber = kCarNumber.get();
  std::string chosen = ZelGameConstants::CurrentCar.get();
  if (chosen.empty() || !ZelGameConstants::CurrentCar.has()) {
    chosen = kDefaultCar;
    ZelGameConstants::CurrentCar.write(chosen);
  }
  const DynamicCarProperties* record = findRecord(chosen);
  if (record == nullptr) {
    spdlog::info("Car Not found");
    ZelGameConstants::CurrentCar.write(kDefaultCar);
    record = lastRecordNamed(kDefaultCar);
    chosen = kDefaultCar;
  } else if (record->IsAssetBundle) {
    // The game has no downloader, so a downloadable car never has its file: the default car
    // drives with the chosen car's lives and rating.
    ZelGameConstants::CurrentCar.write(kDefaultCar);
    chosen = kDefaultCar;
  }
  placeCar(chosen);
  if (record != nullptr) {
    maxDamage = record->Health;
    if (myCar) {
      myCar->setMaxSpeed(static_cast<float>(record->Speed));
    }
  }
}

void GameManager::placeCar(const std::string& name) {
  const auto& instantiate = levelLinks().instantiateCar;
  engine::Object* car = instantiate ? instantiate(*object().scene(), name) : nullptr;
  if (car == nullptr) {
    spdlog::error("no car model for '{}'; the level runs without a car", name);
    return;
  }
  engine::Object* slot = nullptr;
  if (carsContainer && !carsContainer->children().empty()) {
    slot = carsContainer->children().front();
  }
  if (slot != nullptr) {
    car->setPosition(slot->position());
    car->setRotation(slot->rotation());
    car->setParent(carsContainer.get());
  }
  glm::vec3 raised = car->position();
  raised.y += kSpawnLift;
  car->setPosition(raised);
  car->setActive(true);
  myCar = levelLinks().carOf ? levelLinks().carOf(*car) : nullptr;
  myCarRigidbody = myCar ? myCar->object().get<engine::RigidBody>() : car->get<engine::RigidBody>();
  if (isRaining && myCar) {
    // The rain follows the car; attached here because the car exists only after the spawn.
    if (engine::Object* rain = world().find("Rain")) {
      rain->setParent(&myCar->object());
    }
  }
}

}  // namespace game
