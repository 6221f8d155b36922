/*
 * Converts between Euler angles in degrees, quaternions and matrices. Both Euler functions share
 * one order, yaw * pitch * roll, and must change together or angles would not survive a round
 * trip. Quaternions leave here through canonical, so equal rotations compare alike in sign.
 */
#include "engine/scene/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
constexpr float kDegrees = 57.29577951308232f;

float wrapDegrees(float angle) {
  float wrapped = std::fmod(angle, 360.0f);
  if (wrapped < 0) {
    wrapped += 360.0f;
  }
  // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, so it is
  // brought back to 0. An ordinary -90 becomes 270.
  if (wrapped >= 360.0f) {
    wrapped = 0;
  }
  return wrapped;
}
}  // namespace

glm::quat quatFromEuler(const glm::vec3& degrees) {
  glm::vec3 radians = degrees / kDegrees;
  glm::quat pitch = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  glm::quat yaw = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  glm::quat roll = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  return canonical(yaw * pitch * roll);
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
  // Decompose R = Ry * Rx * Rz. Column vectors: forward = R*(0,0,1), up = R*(0,1,0).
  glm::mat3 m = glm::mat3_cast(rotation);
  float sinPitch = -m[2][1];  // -forward.y
  sinPitch = glm::clamp(sinPitch, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0;
  float roll = 0;
  // Within about 0.8 degrees of vertical, yaw and roll turn about nearly the same axis and cannot
  // be told apart, so roll stays 0.
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);   // forward.x, forward.z
    roll = std::atan2(m[0][1], m[1][1]);  // right.y, up.y
  } else {
    // Looking straight up or down: fold roll into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrapDegrees(pitch * kDegrees), wrapDegrees(yaw * kDegrees), wrapDegrees(roll * kDegrees)};
}

// q and -q are the same rotation; the one with w not negative is chosen.
glm::quat canonical(const glm::quat& rotation) {
  glm::quat q = glm::normalize(rotation);
  return q.w < 0 ? -q : q;
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::length(forward) < 1e-6f) {
    return {1, 0, 0, 0};
  }
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  // `up` is parallel to forward here, so z stands in for it. Looking along +y then gives a right
  // of -x and an up of +z.
  if (glm::length(r) < 1e-6f) {
    r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) {
      r = glm::vec3(1, 0, 0);
    }
  }
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  return canonical(glm::quat_cast(glm::mat3(r, u, f)));
}

// Scale applies first, then rotation, then translation, so scaling never moves the object's
// origin.
glm::mat4 LocalTransform::matrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m *= glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

}  // namespace engine
