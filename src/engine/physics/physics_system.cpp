/*
 * Steps the physics world and answers queries against it. PhysicsSystem owns one PhysicsWorld for
 * its whole life and forwards to it, converting between glm and Bullet types where the world wants
 * Bullet's. The Physics functions at the end keep no system of their own: each call asks system()
 * for the current world's and passes its arguments on, or returns an empty result when there is
 * none.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<detail::PhysicsWorld>()) {}

// Defined here, where PhysicsWorld is a complete type, because destroying a unique_ptr's object
// needs the full definition.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::fixedStep(World&, double seconds) {
  world_->step(seconds);
}

// Gravity is kept in the Bullet world alone, so this reads back what setGravity put there and no
// second copy can drift from it.
glm::vec3 PhysicsSystem::gravity() const {
  return detail::toGlm(world_->dynamics().getGravity());
}

void PhysicsSystem::setGravity(const glm::vec3& gravity) {
  world_->dynamics().setGravity(detail::toBt(gravity));
}

// Takes layer numbers, 0 to 31, not the bit masks that queries use: layer 2 is passed as 2, not as
// layerBit(2).
void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
  world_->ignoreLayerCollision(a, b, ignore);
}

bool PhysicsSystem::layersCollide(int a, int b) const {
  return world_->layersCollide(a, b);
}

std::optional<RaycastHit> PhysicsSystem::raycast(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 LayerMask layers, bool hitTriggers,
                                                 const RigidBody* ignoreBody) {
  // Packs the loose arguments into a filter, in the order of QueryFilter's fields, and goes on to
  // the overload below.
  return raycast(origin, direction, maxDistance, QueryFilter{layers, hitTriggers, ignoreBody});
}

std::optional<RaycastHit> PhysicsSystem::raycast(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
  // The last argument is what sets this apart from raycastAll: false here, true there. Only the
  // front element is used, so the world has to put the wanted hit first.
  std::vector<RaycastHit> hits = world_->raycast(origin, direction, maxDistance, filter, false);
  if (hits.empty()) {
    return std::nullopt;
  }
  return hits.front();
}

std::vector<RaycastHit> PhysicsSystem::raycastAll(const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  const QueryFilter& filter) {
  return world_->raycast(origin, direction, maxDistance, filter, true);
}

std::optional<RaycastHit> PhysicsSystem::sphereCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    const QueryFilter& filter) {
  return world_->sphereCast(origin, radius, direction, maxDistance, filter);
}

std::vector<Collider*> PhysicsSystem::overlapSphere(const glm::vec3& center, float radius,
                                                    const QueryFilter& filter) {
  // A negative radius counts as 0, which leaves a single point to test. The shape lives on the
  // stack, for this one call only.
  btSphereShape sphere(std::max(radius, 0.0f));
  // glm's quaternion constructor takes w first, so this is the identity: a sphere needs no
  // rotation.
  return world_->overlap(sphere, detail::toBt(center, glm::quat(1, 0, 0, 0)), filter);
}

std::vector<Collider*> PhysicsSystem::overlapBox(const glm::vec3& center,
                                                 const glm::vec3& halfExtents,
                                                 const glm::quat& rotation,
                                                 const QueryFilter& filter) {
  // Clamps each axis by itself: half extents of (1, -2, 3) become (1, 0, 3), a flat box.
  btBoxShape box(detail::toBt(glm::max(halfExtents, glm::vec3(0.0f))));
  box.setMargin(0);  // a query box is exactly its size
  return world_->overlap(box, detail::toBt(center, rotation), filter);
}

// ---- the current world's physics ----

PhysicsSystem* Physics::system() {
  // Looked up afresh on each call, so queries follow a change of the current world.
  World* world = World::current();
  return world != nullptr ? world->system<PhysicsSystem>() : nullptr;
}

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, LayerMask layers, bool hitTriggers,
                                           const RigidBody* ignoreBody) {
  PhysicsSystem* physics = system();
  // Without a world or its physics the ray counts as a miss, so a caller cannot tell this from a
  // ray that met nothing.
  if (physics == nullptr) {
    return std::nullopt;
  }
  return physics->raycast(origin, direction, maxDistance, layers, hitTriggers, ignoreBody);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, const QueryFilter& filter) {
  PhysicsSystem* physics = system();
  // The list is empty in that case, never an error, so callers can loop over it without a check.
  return physics != nullptr ? physics->raycastAll(origin, direction, maxDistance, filter)
                            : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::sphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              const QueryFilter& filter) {
  PhysicsSystem* physics = system();
  if (physics == nullptr) {
    return std::nullopt;
  }
  return physics->sphereCast(origin, radius, direction, maxDistance, filter);
}

std::vector<Collider*> Physics::overlapSphere(const glm::vec3& center, float radius,
                                              const QueryFilter& filter) {
  PhysicsSystem* physics = system();
  return physics != nullptr ? physics->overlapSphere(center, radius, filter)
                            : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, const QueryFilter& filter) {
  PhysicsSystem* physics = system();
  return physics != nullptr ? physics->overlapBox(center, halfExtents, rotation, filter)
                            : std::vector<Collider*>{};
}

}  // namespace engine
