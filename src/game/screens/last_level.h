#pragma once
// What the result screens read of the level just played. The level's manager may already be
// gone with its scene; then its kept record answers.
#include <cstdint>
#include <string>

namespace game {

struct LastLevelView {
  int thisLevelNumber = 0;
  int nextLevelNumber = 0;
  int oldCoinsBalance = 0;  // the balance when the level started
  int totalCreditsEarned = 0;
  int totalCreditsDeducted = 0;
  bool isFreeMode = false;
};

LastLevelView LastLevel();
// Coins the win paid: star coins plus the level bonus.
int LevelCoinsWon();
// Milliseconds since the level started, by the run's clock.
std::int64_t MillisecondsSinceLevelStart();
// "Pravel ", "Challenges ", "Night " by mode; empty in the others.
std::string TimingChapterName();

}  // namespace game
