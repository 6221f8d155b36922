/*
 * Runs a drop test over the car catalogue, one level after another. A repeating StartTest spawns
 * the next car and schedules DestroyCar, which judges it before the following spawn; in between,
 * update calls watchCar to look for excess speed. They share counter, temp and loggedProblem:
 * counter is raised at the spawn, so the car under test is carNames[counter - 1]. The last
 * DestroyCar of a pass wins the level, and the routines then open the next one and begin again.
 */
#include "game/devtools/car_fall_test.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/devtools/dev_log.h"
#include "game/devtools/level_hops.h"
#include "game/garage/car_catalogue.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"

namespace game::devtools {

CarFallTest::~CarFallTest() {
  engine::releaseKeptSingle(*this, instance);
}

void CarFallTest::awake() {
  // A second instance leaves here without registering its actions, and update ignores it too.
  if (!engine::claimKeptSingle(*this, instance)) {
    return;
  }
  DevLog::clear();  // the log holds this run's results only
  action("StartTest", [this](std::string_view) { StartTest(); });
  action("DestroyCar", [this](std::string_view) { DestroyCar(); });
}

void CarFallTest::update() {
  if (instance != this) {
    return;
  }
  readCatalogue();
  const engine::Input* input = world().system<engine::Input>();
  if (input != nullptr && input->keyDown(kStartKey) && GameManager::gameManager != nullptr) {
    hideTraffic(world());
    counter = 0;
    beginPass();
  }
  watchCar();
}

void CarFallTest::readCatalogue() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  // A missing or too small catalogue keeps the previous names. Before the first good one
  // totalNumOfCars is 0, and StartTest then stops at once.
  if (catalogue == nullptr || catalogue->SortedDynamicCars.size() < kSmallestCatalogue) {
    return;
  }
  carNames.clear();
  for (const auto& car : catalogue->SortedDynamicCars) {
    carNames.push_back(car.CarName);
  }
  totalNumOfCars = static_cast<int>(carNames.size());
}

void CarFallTest::beginPass() {
  world().setTimeScale(kTestTimeScale);
  // Without this a second start during a pass would leave two repeating timers spawning cars. The
  // first car comes after one full interval, and counter must already be 0 here.
  cancelInvoke("StartTest");
  invokeRepeating("StartTest", kCarEverySeconds, kCarEverySeconds);
  DevLog::plain("Level Num : " + std::to_string(levelNumber()));
  removePlayersCar();
}

// A car is reported once, while it is watched. The latch is per car, so the first car of a pass
// can be reported too.
void CarFallTest::watchCar() {
  // counter is 0 between passes, when there is no car to name.
  if (!temp || loggedProblem || counter == 0) {
    return;
  }
  if (!body_ || glm::length(body_->velocity()) <= kProblemSpeed) {
    return;
  }
  DevLog::add(LineColour::Red,
              "--- car has problem : " + carNames[static_cast<std::size_t>(counter - 1)]);
  loggedProblem = true;
  ++carsWithProblems;
}

void CarFallTest::removePlayersCar() {
  GameManager* manager = GameManager::gameManager;
  if (manager != nullptr && manager->myCar) {
    world().destroy(&manager->myCar->object());
  }
}

void CarFallTest::StartTest() {
  GameManager* manager = GameManager::gameManager;
  if (manager == nullptr || counter >= totalNumOfCars) {
    cancelInvoke("StartTest");  // the level went away under the pass, or nothing to spawn
    return;
  }
  // Fetched from the manager whenever the reference is empty, as it is in the first pass.
  if (!carsContainer) {
    carsContainer = manager->carsContainer.get();
  }
  const auto& instantiate = levelLinks().instantiateCar;
  if (!carsContainer || carsContainer->children().empty() || !instantiate) {
    cancelInvoke("StartTest");
    DevLog::add(LineColour::Red, "--- level has no car slot : " + std::to_string(levelNumber()));
    return;
  }
  // Scheduled before the spawn is tried, so a car without a model still reaches DestroyCar; if it
  // is the last one, the pass still ends. At 4.5 against 5 seconds, the old car is gone before the
  // next arrives.
  invoke("DestroyCar", kCarLifeSeconds);
  temp = nullptr;
  const std::string& name = carNames[static_cast<std::size_t>(counter)];
  engine::Object* slot = carsContainer->children().front();
  engine::Object* car = instantiate(*carsContainer->scene(), name);
  if (car != nullptr) {
    car->setPosition(slot->position() + glm::vec3(0, kSpawnLift, 0));
    car->setRotation(slot->rotation());
    car->setParent(carsContainer.get());
    car->setActive(true);
    takeOver(*car);
    temp = car;
  } else {
    DevLog::add(LineColour::Red, "--- car has no model : " + name);
    ++carsWithProblems;
  }
  ++counter;
  DevLog::plain("counter " + std::to_string(counter));
  DevLog::plain("totalNumOfCars " + std::to_string(totalNumOfCars));
  // A missing model has just been reported, and setting the latch keeps DestroyCar from calling
  // that car okay.
  loggedProblem = car == nullptr;
  if (counter >= totalNumOfCars) {
    // Only the spawning stops; the DestroyCar already scheduled for this car still runs, finds
    // counter equal to the total and finishes the pass.
    cancelInvoke("StartTest");  // the pass ends once the last car has been judged
  }
}

void CarFallTest::takeOver(engine::Object& car) {
  takeOverCar(world(), car);
  GameManager* manager = GameManager::gameManager;
  // Read after takeOverCar, so that watchCar measures the body the manager holds at that point.
  // With no manager it stays empty and watchCar returns early.
  body_ = manager != nullptr ? manager->myCarRigidbody : nullptr;
}

void CarFallTest::DestroyCar() {
  if (temp) {
    world().destroy(temp.get());
  }
  if (counter > 0 && !loggedProblem) {
    DevLog::add(LineColour::Green,
                "--- car is Okay! : " + carNames[static_cast<std::size_t>(counter - 1)]);
    ++carsOkay;
  }
  temp = nullptr;
  if (counter >= totalNumOfCars) {
    finishPass();
  }
}

void CarFallTest::finishPass() {
  // Cleared before the level changes, so watchCar rests and the next pass starts at the first car.
  counter = 0;
  winLevel();
  startRoutine(LoadNextLevel());
}

engine::Routine CarFallTest::LoadNextLevel() {
  co_await engine::WaitSeconds{kLevelHopSeconds};
  if (leaveWinScreen()) {
    co_await engine::WaitSeconds{kLevelHopSeconds};
  }
  if (openNextLevel(world())) {
    startRoutine(Start_StartTest());
  } else {
    // No level follows, so the speed raised by beginPass goes back to normal. The totals are not
    // reset between levels, so they cover the whole run.
    world().setTimeScale(1.0);
    DevLog::add(LineColour::Yellow, "--- all levels tested : " + std::to_string(carsOkay) +
                                        " okay, " + std::to_string(carsWithProblems) +
                                        " with problems");
  }
}

engine::Routine CarFallTest::Start_StartTest() {
  co_await engine::WaitSeconds{kLevelHopSeconds};
  // The new level's manager may not exist yet after the wait, and StartTest gives up when it finds
  // none.
  co_await engine::WaitUntil{[] { return GameManager::gameManager != nullptr; }};
  beginPass();
}

}  // namespace game::devtools
