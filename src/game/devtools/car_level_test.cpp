/*
 * Runs a manual check of a level's spots from key presses, with `counter` as the spot all the
 * steps share. Each frame `update` first refreshes the car and the spot list from the level
 * manager, then handles at most one key. Measuring sets `playerOffset` and puts `counter` back to
 * 0, so it belongs before the drop, which uses both. The drop freezes the car and schedules
 * `CheckPark`, which gives the verdict, advances `counter` and lets the car move again.
 */
#include "game/devtools/car_level_test.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/devtools/dev_log.h"
#include "game/devtools/level_hops.h"
#include "game/devtools/spot_probe.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/rules/main_parker.h"

namespace game::devtools {

CarLevelTest::~CarLevelTest() {
  // A later instance may have taken the pointer in `awake`, so only the current holder clears it.
  if (instance == this) {
    instance = nullptr;
  }
}

void CarLevelTest::awake() {
  instance = this;
  DevLog::clear();  // the log holds this run's results only
  // `placeCar` schedules the verdict by this name, so the two strings must stay equal.
  action("CheckPark", [this](std::string_view) { CheckPark(); });
}

void CarLevelTest::start() {
  counter = 0;
  hideTraffic(world());
}

void CarLevelTest::update() {
  findCar();
  const engine::Input* input = world().system<engine::Input>();
  if (input == nullptr || GameManager::gameManager == nullptr || !playerCar) {
    return;
  }
  if (input->keyDown(kMeasureKey)) {
    measureCar();
  } else if (input->keyDown(kCheckAllKey)) {
    checkAllSpots();
  } else if (input->keyDown(kCheckOneKey)) {
    checkSpotUnderTest();
  }
}

void CarLevelTest::findCar() {
  GameManager* manager = GameManager::gameManager;
  if (manager == nullptr) {
    return;
  }
  // The car is looked up only while the reference is empty, but the spot list is taken anew each
  // frame. Without a manager both keep their last values.
  if (!playerCar && manager->myCar) {
    playerCar = &manager->myCar->object();
  }
  allParkings = manager->allParkings;
}

engine::RigidBody* CarLevelTest::carBody() const {
  return playerCar ? playerCar->get<engine::RigidBody>() : nullptr;
}

void CarLevelTest::setKinematic(bool kinematic) {
  if (engine::RigidBody* body = carBody()) {
    body->setKinematic(kinematic);
  }
}

MainParker* CarLevelTest::spot(int index) const {
  if (index < 0 || index >= static_cast<int>(allParkings.size())) {
    return nullptr;
  }
  return allParkings[static_cast<std::size_t>(index)].get();
}

void CarLevelTest::measureCar() {
  counter = 0;
  setKinematic(true);
  engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>();
  if (physics != nullptr) {
    if (auto distance = groundBelow(*physics, playerCar->position(), carBody())) {
      DevLog::plain(fmt::format("Found an object - distance: {:g}", *distance));
      playerOffset = *distance;
    }
  }
  hideTraffic(world());
}

void CarLevelTest::logSpot(engine::PhysicsSystem& physics, int index) {
  MainParker* parker = spot(index);
  if (parker == nullptr) {
    return;
  }
  // A spot that was already passed may be inactive. Waking it first also gives `CheckPark` its
  // starting state: a spot inactive after the drop was switched off in between.
  parker->object().setActive(true);
  if (auto measure = measureVolume(physics, *parker, carBody())) {
    logSingleCheck(counter, index, *measure);
  } else {
    DevLog::add(LineColour::Red, "--- spot has no trigger volume : " + std::to_string(index));
  }
}

void CarLevelTest::checkAllSpots() {
  engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>();
  if (physics == nullptr) {
    return;
  }
  for (int i = 0; i < static_cast<int>(allParkings.size()); ++i) {
    logSpot(*physics, i);
  }
  // The loop leaves `counter` alone, so the car goes to the spot under test and not to the last
  // one measured.
  placeCar(counter);
}

void CarLevelTest::checkSpotUnderTest() {
  setKinematic(true);
  if (engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>()) {
    logSpot(*physics, counter);
  }
  ++counter;
}

void CarLevelTest::placeCar(int index) {
  MainParker* parker = spot(index);
  if (parker == nullptr) {
    return;
  }
  setKinematic(true);
  engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>();
  const glm::vec3 origin = parker->object().position();
  const auto ground = physics ? groundBelow(*physics, origin, carBody()) : std::nullopt;
  // `origin.y - *ground` is the road's height, and `playerOffset` lifts the car's origin above it.
  // With the spot at y 3, the road 2.5 below and an offset of 0.4, the car is set at y 0.9.
  // Without a road hit the height is 0.
  const float height = ground ? origin.y - *ground + playerOffset : 0.0f;
  const engine::Object* target = placementTarget(*parker);
  const engine::Object* trigger = firstTrigger(*parker);
  const glm::vec3 at = target != nullptr ? target->position() : origin;
  playerCar->setPosition({at.x, height, at.z});
  if (trigger != nullptr) {
    playerCar->setEulerAngles(trigger->eulerAngles() + glm::vec3(0, kQuarterTurn, 0));
  }
  invoke("CheckPark", kCheckParkSeconds);
}

void CarLevelTest::CheckPark() {
  const int spots = static_cast<int>(allParkings.size());
  // With 6 spots, counters 0 to 3 get a verdict. For 4 and 5 none is logged, yet the counter still
  // advances and the car is still released.
  if (GameManager::gameManager != nullptr && counter < spots - kUncheckedEndSpots) {
    MainParker* parker = spot(counter);
    const bool stillThere = parker != nullptr && parker->object().activeSelf();
    DevLog::verdict(!stillThere, (stillThere ? "--- Something wrong with checkpoint : "
                                             : "--- checkpoint is okay! : ") +
                                     std::to_string(counter));
  }
  ++counter;
  setKinematic(false);
}

}  // namespace game::devtools
