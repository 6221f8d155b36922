// Driving a walker's animator.
#include "game/traffic/walk_cycle.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace game::walk {

void WalkCycle::Move(float pace, float angleDegrees) {
  engine::Animator* animator = animator_.get();
  if (animator == nullptr) {
    return;
  }
  const float forward = std::clamp(pace, 0.0f, 1.0f);
  animator->setFloat(kForward, forward);
  animator->setFloat(kTurn, std::clamp(angleDegrees / kSharpTurn, -1.0f, 1.0f));
  // Steps slow with the pace, never below a stroll, so feet do not slide.
  animator->setSpeed(forward > kShuffle ? std::max(forward, 0.6f) : 1.0f);
}

}  // namespace game::walk
