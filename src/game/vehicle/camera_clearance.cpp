/*
 * Casts a ray from the look point through the wanted camera place and stops the camera short of
 * the first rigid body that is neither the player's nor hinged to it.
 */
#include "game/vehicle/camera_clearance.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace game {

namespace {

// Finds only a hinge held by the other body and joined directly to `own`.
bool hingedTo(const engine::RigidBody& body, const engine::RigidBody* own) {
  const auto* hinge = body.object().get<engine::HingeJoint>();
  return hinge != nullptr && own != nullptr && hinge->connectedBody() == own;
}

}  // namespace

glm::vec3 clearOfMovingBodies(engine::PhysicsSystem& physics, const glm::vec3& look,
                              const glm::vec3& wanted, const engine::RigidBody* own) {
  const glm::vec3 line = wanted - look;
  const float length = glm::length(line);
  // Leaving here also keeps the division below away from a zero length.
  if (length < kCameraClearance) {
    return wanted;
  }
  const glm::vec3 toward = line / length;
  engine::QueryFilter filter;
  filter.ignoreBody = own;
  // Every hit, nearest first: a lamp post before the car behind must not hide that car.
  for (const engine::RaycastHit& hit :
       physics.raycastAll(look, toward, length + kCameraClearance, filter)) {
    const engine::RigidBody* body = hit.rigidBody;
    if (body == nullptr || body == own || hingedTo(*body, own)) {
      continue;
    }
    // The ray runs one clearance past the wanted place: with the camera wanted at 6 m and a body
    // hit at 6.2 m, it stands at 5.7 m. The floor of 0 keeps it from passing behind the look
    // point.
    return look + toward * std::max(0.0f, hit.distance - kCameraClearance);
  }
  return wanted;
}

}  // namespace game
