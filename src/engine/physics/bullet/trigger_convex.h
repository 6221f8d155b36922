#pragma once
// Triggers against convex shapes (boxes, spheres, capsules, and the parts of a compound). A
// trigger only needs to know whether it touches the other shape, but the general convex test
// measures how deep two shapes sink into each other, and a trigger mostly holds what it touches
// (a walker in a car's nearness box, a star in its zone), so each step of each such pair was a
// full penetration search. The test here stops once the shapes are known to overlap.
#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine::detail {

// The trigger test for one pair of convex shape types; pairs of two solids go on to `general`.
std::unique_ptr<btCollisionAlgorithmCreateFunc> makeTriggerConvexTest(
    btCollisionAlgorithmCreateFunc* general);

}  // namespace engine::detail
