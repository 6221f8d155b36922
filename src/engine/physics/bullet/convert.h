#pragma once
// Conversions between the game's maths types and the simulation's. Internal to physics.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::detail {

inline btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}

inline glm::vec3 toGlm(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}

inline btQuaternion toBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}

inline glm::quat toGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}

inline btTransform toBt(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

}  // namespace engine::detail
