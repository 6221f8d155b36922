#pragma once
// The boot screen: the studio's mark for a moment (1.5 s of real time), then the game's first
// own scene, alone. The channel's host hears of both: the loading placement as the mark shows,
// the end of loading once the scene is asked for.
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace game {

class StartPanel : public engine::Component {
 public:
  static constexpr double kShowSeconds = 1.5;
  static constexpr const char* kNextScene = "Main";

  void start() override;

 private:
  engine::Routine loadMain();
};

}  // namespace game
