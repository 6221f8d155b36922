#pragma once
// The rigid-body simulation of a world: one step of exactly the fixed step per call, then the
// bodies' poses go back to their objects, then trigger and collision calls go to components.
//
//   world.addSystem<PhysicsSystem>();           // before any scene is built
//   auto hit = world.system<PhysicsSystem>()->raycast(origin, {0, -1, 0}, 2.0f);
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/scene/system.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

// Which colliders a query may report.
struct QueryFilter {
  LayerMask layers = kDefaultRaycastLayers;
  bool hitTriggers = false;
  const RigidBody* ignoreBody = nullptr;  // e.g. the car casting its own wheel rays
};

class PhysicsSystem : public System {
 public:
  static constexpr float kGravity = -9.81f;  // m/s² along y
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  void fixedStep(World& world, double seconds) override;

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // Layers that ignore each other never touch, trigger or block each other's bodies.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const;

  // Queries see the world as of the last step, plus colliders made or marked moved since.
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = kInfinity,
                                    LayerMask layers = kDefaultRaycastLayers,
                                    bool hitTriggers = false,
                                    const RigidBody* ignoreBody = nullptr);
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, const QueryFilter& filter);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kInfinity, const QueryFilter& filter = {});
  // A sphere swept along the ray; colliders it starts inside of are not reported.
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius,
                                       const glm::vec3& direction, float maxDistance = kInfinity,
                                       const QueryFilter& filter = {});
  std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                       const QueryFilter& filter = {});
  std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                    const glm::quat& rotation = {1, 0, 0, 0},
                                    const QueryFilter& filter = {});

  detail::PhysicsWorld& internals() { return *world_; }

 private:
  std::unique_ptr<detail::PhysicsWorld> world_;
};

// The same queries on the current world's physics; empty when it has none.
struct Physics {
  static PhysicsSystem* system();
  static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance = PhysicsSystem::kInfinity,
                                           LayerMask layers = kDefaultRaycastLayers,
                                           bool hitTriggers = false,
                                           const RigidBody* ignoreBody = nullptr);
  static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = PhysicsSystem::kInfinity,
                                            const QueryFilter& filter = {});
  static std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction,
                                              float maxDistance = PhysicsSystem::kInfinity,
                                              const QueryFilter& filter = {});
  static std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                              const QueryFilter& filter = {});
  static std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation = {1, 0, 0, 0},
                                           const QueryFilter& filter = {});
};

}  // namespace engine
