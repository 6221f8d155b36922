#pragma once
// A spring and damper pulling towards a target, shared by hinges and wheel suspensions. The
// units are those of what it drives: a hinge takes N m per radian, N m s per radian and a
// target in degrees; a suspension N/m, N s/m and a share of its travel.

namespace engine {

struct JointSpring {
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
};

}  // namespace engine
