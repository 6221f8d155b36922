/*
 * Drives an unattended pass over the levels as a small state machine spread over frames. A check
 * logs the level's spots and declares the level won; later frames leave the win screen and then
 * ask the end screen for the next level. Each of the three steps has its own time stamp, so they
 * wait independently of each other. When no next level can be opened, `done_` stops all further
 * work and the totals are logged.
 */
#include "game/devtools/car_level_test_auto.h"

#include <fmt/format.h>

#include "engine/physics/physics_system.h"
#include "engine/scene/kept_single.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/devtools/dev_log.h"
#include "game/devtools/level_hops.h"
#include "game/devtools/spot_probe.h"
#include "game/level/game_manager.h"
#include "game/rules/main_parker.h"
#include "game/screens/game_over.h"

namespace game::devtools {

CarLevelTestAuto::~CarLevelTestAuto() {
  engine::releaseKeptSingle(*this, instance);
}

void CarLevelTestAuto::awake() {
  // An instance that fails the claim must not clear the log, which holds the results of the one
  // already running.
  if (!engine::claimKeptSingle(*this, instance)) {
    return;
  }
  DevLog::clear();  // the log holds this run's results only
}

void CarLevelTestAuto::update() {
  if (instance != this || done_) {
    return;
  }
  const engine::Time& time = world().time();
  testingStarted = GameManager::gameManager != nullptr;
  // Both waits must pass: the first counts from the level's load, the second from the previous
  // check. A check at 12 s therefore allows the next only after 22 s, however early the new level
  // loaded.
  if (testingStarted && time.timeSinceLevelLoad > kLevelSettleSeconds &&
      time.time - resetTime > kCheckEverySeconds) {
    checkLevel();
    resetTime = time.time;
    testingStarted = false;
    winLevel();
    return;
  }
  // The stamp moves only when a win screen was really left, so after the wait this is tried every
  // frame until one shows.
  if (time.time - leftWinScreen_ > kWinScreenSeconds && leaveWinScreen()) {
    leftWinScreen_ = time.time;
  }
  if (GameOver::_inst != nullptr && time.time - resetTime2 > kCheckEverySeconds) {
    resetTime2 = time.time;
    if (!openNextLevel(world())) {
      done_ = true;
      DevLog::add(LineColour::Yellow,
                  fmt::format("---AutoLevel all levels checked : {} spots, {} wrong", spotsChecked,
                              spotsWrong));
    }
  }
}

void CarLevelTestAuto::checkLevel() {
  counter = 0;
  hideTraffic(world());
  DevLog::add(LineColour::Yellow, "---AutoLevel level : " + std::to_string(levelNumber()));
  engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>();
  // The manager is used without a test here, so call this only while one exists, as `update` makes
  // sure.
  const auto& spots = GameManager::gameManager->allParkings;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    MainParker* spot = spots[i].get();
    if (spot == nullptr || physics == nullptr) {
      continue;
    }
    spot->object().setActive(true);
    auto probe = measureSpot(*physics, *spot);
    const int index = static_cast<int>(i);
    ++spotsChecked;
    if (!probe) {
      ++spotsWrong;
      DevLog::add(LineColour::Red,
                  "---AutoLevel spot has no trigger volume : " + std::to_string(index));
      continue;
    }
    if (probe->measure.ground) {
      DevLog::plain(fmt::format("Checkpoint {} - distance: {:g}", counter, *probe->measure.ground));
    }
    if (!logAutoCheck(index, probe->kind, probe->measure)) {
      ++spotsWrong;
    }
    // Spots without a volume skip this line, so `counter` can fall behind `index`. If spot 1 has
    // none, spot 2 is logged as checkpoint 1 in the distance line but as 2 in the verdicts.
    ++counter;
  }
}

}  // namespace game::devtools
