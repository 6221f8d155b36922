#pragma once
// Making simulation shapes from collider descriptions. Internal to physics.
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/collider.h"

namespace engine::detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;  // null when there is nothing to collide with
  std::unique_ptr<btTriangleMesh> mesh;     // the triangles a mesh shape reads
  float volume = 0;                         // m³, for sharing a body's mass between parts
};

// `scale` is the collider object's world scale; `convexOnly` turns meshes into hulls, as
// moving bodies need.
BuiltShape buildShape(const ShapeDesc& desc, const glm::vec3& scale, bool convexOnly);

}  // namespace engine::detail
