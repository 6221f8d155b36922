// The level manager's members for scene buttons and animations, and its analytics labels.
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/screens/game_over.h"
#include "game/state/prefs.h"

namespace game {

namespace {

constexpr const char* kLoadingScene = "Loading";
constexpr const char* kAchievementCountKey = "achievementcount";
constexpr double kNextLevelDelaySeconds = 1.0;

}  // namespace

void GameManager::Next() {
  world().loadScene(kLoadingScene, engine::LoadMode::Additive);
}

void GameManager::gamecomplete() {
  Next();
}

engine::Routine GameManager::StartLevelDelayed1() {
  // The member nextLevelNumber is read only after the wait, so a value set during that second is
  // the one loaded.
  co_await engine::WaitSeconds{kNextLevelDelaySeconds};
  world().loadScene(nextLevelNumber, engine::LoadMode::Additive);
}

void GameManager::SaveUnlockedCars() {
  Prefs::save();
}

// Each call counts one more: a missing key reads 0, so the first call stores 1 and returns the
// label "1". The new count goes back into the store before the label is built.
std::map<std::string, std::string> GameManager::achievementcount() {
  auto& store = Prefs::store();
  const int count = store.getInt(kAchievementCountKey, 0) + 1;
  store.setInt(kAchievementCountKey, count);
  return {{"Properties:", std::to_string(count)}};
}

std::string GameManager::GetDuration() const {
  return GameOver::DurationBucket(world().time().timeSinceLevelLoad);
}

std::string GameManager::GetCollectedStarsRange(int stars) {
  static constexpr struct {
    int high;  // the highest count of the range; each range starts above the one before
    const char* label;
  } kRanges[] = {{0, "0"},        {3, "1 - 3"},    {6, "4 - 6"},    {9, "7 - 9"},
                 {15, "10 - 15"}, {20, "16 - 20"}, {25, "21 - 25"}, {30, "26 - 30"},
                 {35, "31 - 35"}, {40, "36 - 40"}};
  // The first range whose top covers the count wins, so the table must stay in ascending order. A
  // count of 12 passes over 0, 3, 6 and 9 and stops at 15, giving "10 - 15"; 41 matches no range
  // and falls through to "40+".
  for (const auto& range : kRanges) {
    if (stars <= range.high) {
      return range.label;
    }
  }
  return "40+";
}

}  // namespace game
