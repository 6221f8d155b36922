/*
 * Gathers the steps that move a tool from level to level, each acting on the static instance of a
 * manager or screen. Those instances may be absent, so each step tests for its own and then does
 * nothing or returns a failure value. In a full hop `winLevel` comes first, then `leaveWinScreen`
 * and finally `openNextLevel`, on later frames as the screens appear.
 */
#include "game/devtools/level_hops.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/level/level_data_manager.h"
#include "game/level/level_links.h"
#include "game/screens/game_over.h"
#include "game/screens/interim_screen.h"
#include "game/screens/last_level.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/car_cameras.h"
#include "game/vehicle/cars.h"

namespace game::devtools {

void hideTraffic(engine::World& world) {
  if (engine::Object* traffic = world.find(kTrafficContainer)) {
    traffic->setActive(false);
  }
}

int levelNumber() {
  const GameManager* manager = GameManager::gameManager;
  return manager != nullptr ? manager->thisLevelNumber : 0;
}

void winLevel() {
  if (GameManager* manager = GameManager::gameManager) {
    manager->currentGameState = GameManager::AllGameStates::GAMEWIN;
  }
  // The run's flag is set even when no manager exists to take the new state.
  ZelGameConstants::run.Level_win_lose = true;
}

bool leaveWinScreen() {
  if (InterimScreen::instance == nullptr) {
    return false;
  }
  InterimScreen::instance->ShowEndScreen();
  return true;
}

bool openNextLevel(engine::World& world) {
  GameOver* end = GameOver::_inst;
  if (end == nullptr) {
    return false;
  }
  const int next = LastLevel().nextLevelNumber;
  // The scene must be registered before the end screen is asked for it. Returning false here lets
  // a caller tell the end of the level list from a successful hop.
  if (next <= 0 || !world.registry().has(LevelDataManager::LevelSceneName(next))) {
    return false;
  }
  end->OpenNextLevel();
  return true;
}

bool launchLevel(int number) {
  if (LevelDataManager::instance == nullptr) {
    return false;
  }
  LevelDataManager::instance->RestartLevel(number);
  return true;
}

void takeOverCar(engine::World& world, engine::Object& car) {
  GameManager* manager = GameManager::gameManager;
  if (manager == nullptr) {
    return;
  }
  // The lookup hook may be unset, and a car may have no link. In both cases `myCar` becomes null,
  // while the body and the camera target are taken from the car object itself, so the camera still
  // follows it.
  CarLink* link = levelLinks().carOf ? levelLinks().carOf(car) : nullptr;
  manager->myCar = link;
  manager->myCarRigidbody =
      link ? link->object().get<engine::RigidBody>() : car.get<engine::RigidBody>();
  if (Cars* cars = car.getInChildren<Cars>(true)) {
    cars->currentCamPos = Cars::allCamPos::normal;
  }
  if (CarCameras* rig = world.findComponent<CarCameras>()) {
    rig->target = link ? &link->object() : &car;
  }
}

}  // namespace game::devtools
