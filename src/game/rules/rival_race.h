#pragma once
// A race against a rival car: with a rival in the level, every spot watches for it, and a rival
// that reaches the current spot first loses the level for the player.
#include "engine/scene/component.h"

namespace game {

class RivalRace : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
