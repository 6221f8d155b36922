#pragma once
// A race against a rival car: with a rival in the level, every spot watches for it, and a rival
// that reaches the current spot first loses the level for the player. The race starts when the
// player's car pulls away: the rival, standing on the grid until then, sets off with it (a
// waypoint car's own rule, to wait for a car behind it, would leave a rival beside or ahead of
// the player standing all race).
#include "engine/scene/component.h"

namespace game {

class RivalRace : public engine::Component {
 public:
  static constexpr float kPullAwaySpeed = 1.0f;  // m/s of the player's car: the race is on

  void start() override;
  void fixedUpdate() override;
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace game
