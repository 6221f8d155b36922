#pragma once
// Keeps the chase camera out of the other cars: reversing toward a car, the camera behind the
// player's car would otherwise stand inside it and show its insides.
#include <glm/vec3.hpp>

namespace engine {
class PhysicsSystem;
class RigidBody;
}  // namespace engine

namespace game {

// Clearance between the camera and a body it is pulled in front of: its near plane must stay
// outside the body's drawn shell, which stands a little proud of its collider.
inline constexpr float kCameraClearance = 0.5f;  // m

// Where the camera may stand on its line from `look` (the point on the car it looks at) to
// `wanted`: in front of the nearest moving body across that line (a car, a walker, a cyclist),
// or at `wanted` when none is. The town's fixed parts are left alone, as is `own` (the player's
// car) and anything hinged to it (a trailer it tows).
glm::vec3 clearOfMovingBodies(engine::PhysicsSystem& physics, const glm::vec3& look,
                              const glm::vec3& wanted, const engine::RigidBody* own);

}  // namespace game
