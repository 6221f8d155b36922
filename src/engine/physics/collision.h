#pragma once
// What contact and query calls report.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class Object;

// A contact as seen by the component receiving it: every field describes the other side.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  RigidBody* rigidBody = nullptr;  // the body it belongs to; null when it is static
  Object* object = nullptr;        // the other collider's object
  // The other side's velocity minus the receiver's, before the step that touched (m/s).
  glm::vec3 relativeVelocity{0.0f};
  glm::vec3 point{0.0f};   // mean contact point, world space
  glm::vec3 normal{0.0f};  // unit, from the other collider towards the receiver
  float impulse = 0;       // total normal impulse of the last step (N s)
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit surface normal, facing the ray's origin side
  float distance = 0;      // metres from the origin along the direction
  Collider* collider = nullptr;
  RigidBody* rigidBody = nullptr;  // null for a static collider
  Object* object = nullptr;        // the collider's object
};

}  // namespace engine
