#pragma once
// Position, rotation and scale relative to a parent.
//
// Space: metres; x right, y up, z forward (left-handed). Positive yaw turns right. Euler angles
// are degrees, applied roll (z), then pitch (x), then yaw (y), and read back in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat quatFromEuler(const glm::vec3& degrees);
// Euler angles in [0, 360) of a rotation, the inverse of quatFromEuler.
glm::vec3 eulerFromQuat(const glm::quat& rotation);
// The same rotation with w >= 0.
glm::quat canonical(const glm::quat& rotation);
// A rotation whose forward (+z) points along `forward` with `up` as near up as possible.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

struct LocalTransform {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1.0f};

  glm::mat4 matrix() const;
};

}  // namespace engine
