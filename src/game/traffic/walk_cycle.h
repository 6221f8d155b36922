#pragma once
// The names a walker's animator answers to, and the controller that turns a walking pace and a
// turning angle into them. A walker's animator has the states "Idle" and "Walk"; it walks while
// "walking" is set or "Forward" is above a shuffle.
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class Animator;
}

namespace game::walk {

inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kWalking = "walking";  // bool
inline constexpr std::string_view kForward = "Forward";  // float, 0..1 of a full walking pace
inline constexpr std::string_view kTurn = "Turn";        // float, -1..1 of a sharp turn
inline constexpr float kShuffle = 0.1f;                  // below this Forward, it stands

class WalkCycle {
 public:
  static constexpr float kSharpTurn = 90.0f;  // degrees that count as a full turn

  explicit WalkCycle(engine::Animator* animator) : animator_(animator) {}
  // `pace` 0..1; `angle` degrees, positive to the right. The step rate follows the pace.
  void Move(float pace, float angleDegrees);

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game::walk
