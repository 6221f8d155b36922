#pragma once
// Checks every spot of every level by itself: ten seconds into a level it measures each spot's
// trigger volume and logs the verdicts, wins the level, and the end screen opens the next one.
// Kept across scene changes; a second instance removes itself.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game::devtools {

class CarLevelTestAuto : public engine::Component {
 public:
  static inline CarLevelTestAuto* instance = nullptr;
  static constexpr double kCheckEverySeconds = 10.0;  // game time between checks, and hops
  static constexpr double kLevelSettleSeconds = 1.0;  // a level's bodies are in place by then
  static constexpr double kWinScreenSeconds = 2.0;    // game time between taps on the win screen

  bool testingStarted = false;  // a level manager exists
  double resetTime = 0;         // game time of the last check
  double resetTime2 = 0;        // game time of the last change of level
  int counter = 0;              // spots checked in this level

  // Spots checked and spots found wrong since the tool was created.
  int spotsChecked = 0;
  int spotsWrong = 0;

  ~CarLevelTestAuto() override;
  void awake() override;
  void update() override;

 private:
  void checkLevel();
  bool done_ = false;
  double leftWinScreen_ = 0;
};

}  // namespace game::devtools
