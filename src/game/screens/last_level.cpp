/*
 * Gives the end-of-level screens one view of the finished level, whichever source still holds it.
 * LastLevel() copies from the live GameManager if there is one and otherwise from its static
 * record, while the other functions supply the coins won, the elapsed time and the chapter name
 * for logging.
 */
#include "game/screens/last_level.h"

#include <chrono>

#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

int LevelCoinsWon() {
  return ZelGameConstants::run.bonusCoinsEarned + GameManager::run.totalCoinsEarnedInThisLevel;
}

LastLevelView LastLevel() {
  LastLevelView view;
  if (const GameManager* manager = GameManager::gameManager) {
    view.thisLevelNumber = manager->thisLevelNumber;
    view.nextLevelNumber = manager->nextLevelNumber;
    view.oldCoinsBalance = manager->oldCoinsBalance;
    view.totalCreditsEarned = manager->totalCreditsEarned;
    view.totalCreditsDeducted = manager->totalCreditsDeducted;
    view.isFreeMode = manager->isFreeMode;
    return view;
  }
  const LastLevelRecord& record = GameManager::lastLevel;
  view.thisLevelNumber = record.thisLevelNumber;
  view.nextLevelNumber = record.nextLevelNumber;
  view.totalCreditsEarned = record.totalCreditsEarned;
  view.totalCreditsDeducted = record.totalCreditsDeducted;
  view.isFreeMode = record.isFreeMode;
  // The record keeps no starting balance; the win's own pay is what the counter runs over.
  view.oldCoinsBalance = ScoreManager::GetCoinBalance() - LevelCoinsWon();
  return view;
}

std::int64_t MillisecondsSinceLevelStart() {
  using namespace std::chrono;
  engine::World* world = engine::World::current();
  // Without a world there is no clock to read, and the elapsed time is given as 0.
  if (world == nullptr) {
    return 0;
  }
  const auto now = system_clock::time_point(seconds(world->clock().unixSeconds()));
  return duration_cast<milliseconds>(now - ZelGameConstants::run.levelStartTime).count();
}

std::string TimingChapterName() {
  using Mode = ZelGameConstants::ChapterMode;
  switch (ZelGameConstants::run.curMode) {
    case Mode::PRAVEL:
      return "Pravel ";
    case Mode::CHALLENGES:
      return "Challenges ";
    case Mode::NIGHT:
      return "Night ";
    // Other modes have no timing name; the trailing spaces above are part of the names.
    default:
      return {};
  }
}

}  // namespace game
