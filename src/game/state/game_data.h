#pragma once
// Flags of the running level that outlive its scene.
#include <string>

#include "game/state/setting.h"

namespace game {

struct GameDataRunState {
  bool levelWon = false;
  bool canPark = true;
  std::string reasonToLose;  // "Time Up" after the clock ran out
};

class GameData {
 public:
  using RunState = GameDataRunState;
  static inline RunState run;

  static constexpr Setting<bool> shouldAttemptLogin{"shouldAttemptLogin", false};

  static void ClearLevelData() {
    run.levelWon = false;
    run.canPark = false;
  }
  static void LoadLevelData() {}

  static void resetStatics() { run = RunState{}; }
};

}  // namespace game
