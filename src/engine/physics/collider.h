#pragma once
// A collision volume on an object.
//
// Colliders on an object with a RigidBody, or on its children, move with that body; together
// they form one compound body (a car: its body box plus the children's shapes). A collider with
// no RigidBody up its parents is static: it stays where it was built until markMoved() says
// otherwise, so a town of thousands costs nothing per step.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsSystem;
class RigidBody;

namespace detail {
struct Record;
class PhysicsWorld;
}  // namespace detail

struct TriangleMesh {
  std::vector<glm::vec3> vertices;     // object space
  std::vector<std::uint32_t> indices;  // three per triangle
};

// A shape in the collider's object space, before the object's scale.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  glm::vec3 size{1.0f};  // box: full edge lengths (m)
  float radius = 0.5f;   // sphere, capsule (m)
  float height = 2.0f;   // capsule: end to end, caps included (m)
  int axis = 1;          // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const TriangleMesh> mesh;
  bool convex = false;  // mesh: use its convex hull
};

class Collider : public Component {
 public:
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape from the object's origin, in its local space.
  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& center);

  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(const PhysicsMaterial& material) { material_ = material; }
  float friction() const { return material_.friction; }
  void setFriction(float friction) { material_.friction = friction; }
  float bounciness() const { return material_.bounciness; }
  void setBounciness(float bounciness) { material_.bounciness = bounciness; }

  // The body this collider moves with; null when it is static.
  RigidBody* attachedRigidbody() const;
  // A static collider whose object was moved, turned or scaled: take the new pose.
  void markMoved();

  virtual ShapeDesc shape() const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // The shape changed: the body is rebuilt before the next step or query.
  void shapeChanged();

 private:
  friend class detail::PhysicsWorld;
  glm::vec3 center_{0.0f};
  bool trigger_ = false;
  PhysicsMaterial material_;
  PhysicsSystem* system_ = nullptr;
  bool registered_ = false;
  detail::Record* record_ = nullptr;
  int child_ = 0;  // its part in a compound record
};

}  // namespace engine
