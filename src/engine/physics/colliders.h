#pragma once
// The collider shapes: box, sphere, capsule and triangle mesh.
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 size() const { return size_; }
  void setSize(const glm::vec3& size);
  ShapeDesc shape() const override;

 private:
  glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  ShapeDesc shape() const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  // End to end, caps included.
  float height() const { return height_; }
  void setHeight(float height);
  // The long axis: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void setDirection(int axis);
  ShapeDesc shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

// A triangle mesh. Static and kinematic meshes collide triangle by triangle; a mesh on a
// moving body must be convex, and is used as its convex hull either way.
class MeshCollider : public Collider {
 public:
  void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
  void setMesh(std::shared_ptr<const TriangleMesh> mesh);
  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
  bool convex() const { return convex_; }
  void setConvex(bool convex);
  ShapeDesc shape() const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
