// The spawn-next-car button of the car test scene: each tap replaces the player's car with the
// next model of the scene's car holder, set down at the level's first car slot.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/devtools/cars_prefab_container.h"
#include "game/devtools/level_hops.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/vehicle/car_cameras.h"

namespace game {

namespace {

// The camera rig leaves a car about to be destroyed for the level manager's object.
void keepCamera(engine::World& world, GameManager& manager) {
  CarCameras* rig = world.findComponent<CarCameras>();
  if (rig == nullptr || !manager.myCar) {
    return;
  }
  for (const engine::Object* up = rig->object().parent(); up != nullptr; up = up->parent()) {
    if (up == &manager.myCar->object()) {
      rig->object().setParent(&manager.object());
      return;
    }
  }
}

}  // namespace

void UIManager::PlayTest() {
  const auto* holder = devtools::CarsPrefabContainerBundle::instance;
  GameManager* manager = GameManager::gameManager;
  const auto& instantiate = levelLinks().instantiateCar;
  if (holder == nullptr || manager == nullptr || !instantiate || !manager->carsContainer ||
      manager->carsContainer->children().empty() ||
      counter >= static_cast<int>(holder->allCars.size())) {
    return;
  }
  keepCamera(world(), *manager);
  engine::Object& container = *manager->carsContainer;
  const engine::Object* slot = container.children().front();
  if (manager->myCar) {
    world().destroy(&manager->myCar->object());
  }
  const std::string& name = holder->allCars[static_cast<std::size_t>(counter)];
  engine::Object* car = instantiate(*container.scene(), name);
  ++counter;
  if (car == nullptr) {
    return;
  }
  car->setPosition(slot->position() + glm::vec3(0, GameManager::kSpawnLift, 0));
  car->setRotation(slot->rotation());
  car->setParent(&container);
  car->local().scale = glm::vec3(1);
  car->setActive(true);
  devtools::takeOverCar(world(), *car);
  if (counter >= static_cast<int>(holder->allCars.size())) {
    cancelInvoke("PlayTest");
  }
}

}  // namespace game
