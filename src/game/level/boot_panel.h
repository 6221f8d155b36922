#pragma once
// The boot screen: the studio's mark for a moment, then the game's first own scene, alone.
#include "engine/scene/component.h"

namespace game {

class BootPanel : public engine::Component {
 public:
  static constexpr double kShowSeconds = 1.5;
  static constexpr const char* kNextScene = "Main";

  void start() override;
};

}  // namespace game
