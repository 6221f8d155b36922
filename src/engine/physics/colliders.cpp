/*
 * Holds the settings of the four collider shapes and describes them on request. Each setter stores
 * its value and then calls shapeChanged, in that order, so whoever reads shape() in answer sees
 * the new value. Each shape() fills in only the fields its kind uses; the rest keep ShapeDesc's
 * defaults.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  shapeChanged();
}

ShapeDesc BoxCollider::shape() const {
  ShapeDesc desc;
  desc.kind = ShapeDesc::Kind::Box;
  desc.size = size_;
  return desc;
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

ShapeDesc SphereCollider::shape() const {
  ShapeDesc desc;
  desc.kind = ShapeDesc::Kind::Sphere;
  desc.radius = radius_;
  return desc;
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // Keeps the axis a valid index: 5 becomes 2 (z), -1 becomes 0 (x).
  direction_ = std::clamp(axis, 0, 2);
  shapeChanged();
}

ShapeDesc CapsuleCollider::shape() const {
  ShapeDesc desc;
  desc.kind = ShapeDesc::Kind::Capsule;
  desc.radius = radius_;
  desc.height = height_;
  desc.axis = direction_;
  return desc;
}

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = std::move(vertices);
  mesh->indices = std::move(indices);
  setMesh(std::move(mesh));
}

// Shares the mesh instead of copying it, so several colliders can use one. The overload above ends
// here too, and so reports one change.
void MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  convex_ = convex;
  shapeChanged();
}

ShapeDesc MeshCollider::shape() const {
  ShapeDesc desc;
  desc.kind = ShapeDesc::Kind::Mesh;
  desc.mesh = mesh_;
  desc.convex = convex_;
  return desc;
}

}  // namespace engine
