/*
 * Turns a collider's description and world scale into a Bullet shape with a rough or exact volume.
 * buildShape picks the maker by kind, and the scale is worked into the dimensions, so callers pose
 * the result without scaling. Boxes, spheres and capsules are held to a smallest size and always
 * give a shape, while a mesh with nothing usable gives a null one that callers must check. A
 * triangle shape comes with the mesh it reads, which has to live as long as the shape.
 */
#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/physics/bullet/convert.h"

namespace engine::detail {

namespace {

// Boxes keep a collision margin inside their faces; thin boxes get a thinner one so the margin
// never eats the box (m).
constexpr float kBoxMargin = 0.04f;
constexpr float kBoxMarginShare = 0.2f;
// Hulls grow by their margin, so keep it small to stay true to the mesh (m).
constexpr float kHullMargin = 0.01f;
constexpr float kSmallest = 0.001f;  // no dimension below a millimetre (m)

BuiltShape box(const glm::vec3& size, const glm::vec3& scale) {
  glm::vec3 half = glm::max(size * scale * 0.5f, glm::vec3(kSmallest));
  BuiltShape built;
  built.shape = std::make_unique<btBoxShape>(toBt(half));
  // A box 0.1 m thick has a thinnest half of 0.05, so its margin is 0.01 instead of 0.04.
  float thinnest = std::min({half.x, half.y, half.z});
  built.shape->setMargin(std::min(kBoxMargin, thinnest * kBoxMarginShare));
  built.volume = 8 * half.x * half.y * half.z;
  return built;
}

BuiltShape sphere(float radius, const glm::vec3& scale) {
  // A sphere cannot be stretched, so the largest scale counts for all axes.
  float r = std::max(radius * std::max({scale.x, scale.y, scale.z}), kSmallest);
  BuiltShape built;
  built.shape = std::make_unique<btSphereShape>(r);
  built.volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
  return built;
}

BuiltShape capsule(float radius, float height, int axis, const glm::vec3& scale) {
  // The axis indexes `scale` below, so it has to stay within 0 to 2.
  axis = std::clamp(axis, 0, 2);
  float across = 0;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) {
      across = std::max(across, scale[i]);
    }
  }
  // With radius 0.5 and height 2 the straight part is 1; a height under twice the radius leaves
  // none, and the capsule becomes a sphere.
  float r = std::max(radius * across, kSmallest);
  // The caps are part of the height; the shape takes the straight part between them.
  float straight = std::max(height * scale[axis] - 2 * r, 0.0f);
  BuiltShape built;
  if (axis == 0) {
    built.shape = std::make_unique<btCapsuleShapeX>(r, straight);
  } else if (axis == 1) {
    built.shape = std::make_unique<btCapsuleShape>(r, straight);
  } else {
    built.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
  }
  float pi = glm::pi<float>();
  built.volume = pi * r * r * straight + 4.0f / 3.0f * pi * r * r * r;
  return built;
}

BuiltShape hull(const TriangleMesh& mesh, const glm::vec3& scale) {
  auto shape = std::make_unique<btConvexHullShape>();
  glm::vec3 low(std::numeric_limits<float>::max());
  glm::vec3 high(-std::numeric_limits<float>::max());
  for (const glm::vec3& vertex : mesh.vertices) {
    glm::vec3 scaled = vertex * scale;
    shape->addPoint(toBt(scaled), false);
    low = glm::min(low, scaled);
    high = glm::max(high, scaled);
  }
  // Points were added without updating the bounds, so this has to follow the loop.
  shape->recalcLocalAabb();
  shape->optimizeConvexHull();
  shape->setMargin(kHullMargin);
  BuiltShape built;
  glm::vec3 extent = glm::max(high - low, glm::vec3(0.0f));
  built.volume = extent.x * extent.y * extent.z;  // the box around it: enough to share mass
  built.shape = std::move(shape);
  return built;
}

BuiltShape triangles(const TriangleMesh& mesh, const glm::vec3& scale) {
  BuiltShape built;
  built.mesh = std::make_unique<btTriangleMesh>(true, false);
  const auto& v = mesh.vertices;
  // One or two indices left over at the end are ignored.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::uint32_t a = mesh.indices[i];
    std::uint32_t b = mesh.indices[i + 1];
    std::uint32_t c = mesh.indices[i + 2];
    if (a >= v.size() || b >= v.size() || c >= v.size()) {
      continue;
    }
    built.mesh->addTriangle(toBt(v[a] * scale), toBt(v[b] * scale), toBt(v[c] * scale), false);
  }
  // A triangle shape cannot be built over no triangles, so the result is empty.
  if (built.mesh->getNumTriangles() == 0) {
    return {};
  }
  built.shape = std::make_unique<btBvhTriangleMeshShape>(built.mesh.get(), true);
  return built;
}

}  // namespace

BuiltShape buildShape(const ShapeDesc& desc, const glm::vec3& scale, bool convexOnly) {
  // A mirrored object has negative scale, which would give negative sizes.
  glm::vec3 size = glm::abs(scale);
  switch (desc.kind) {
    case ShapeDesc::Kind::Box:
      return box(desc.size, size);
    case ShapeDesc::Kind::Sphere:
      return sphere(desc.radius, size);
    case ShapeDesc::Kind::Capsule:
      return capsule(desc.radius, desc.height, desc.axis, size);
    case ShapeDesc::Kind::Mesh:
      break;
  }
  if (!desc.mesh || desc.mesh->vertices.empty()) {
    return {};
  }
  if (desc.convex || convexOnly) {
    if (!desc.convex) {
      spdlog::warn("a mesh collider on a moving body collides as its convex hull");
    }
    return hull(*desc.mesh, size);
  }
  return triangles(*desc.mesh, size);
}

}  // namespace engine::detail
