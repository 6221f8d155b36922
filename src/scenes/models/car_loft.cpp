/*
 * Turns loose quads into one smooth mesh in two stages. addQuad fills a raw mesh with positions
 * and indices, four fresh points to a quad, and finish then builds a new mesh in which near-equal
 * points have become one. appendMesh joins meshes that already have their normals and leaves those
 * alone, so nothing is blended across the joint.
 */
#include "scenes/models/car_loft.h"

#include <cstdint>
#include <vector>

namespace scenes::models {

namespace {
constexpr float kWeldDistance = 1e-5f;      // m
constexpr std::size_t kWeldLookBack = 512;  // neighbours lie close in the list
}  // namespace

void addQuad(engine::Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d, const glm::vec3& inside) {
  // The two triangles' cross products add up, so a flat quad gives a normal twice its area long. A
  // quad with one edge closed to a point still counts through its other triangle.
  glm::vec3 normal = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
  if (glm::length(normal) < 1e-7f) {
    return;
  }
  glm::vec3 centre = (a + b + c + d) * 0.25f;
  bool flip = glm::dot(normal, centre - inside) < 0;
  auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (const glm::vec3& p : {a, b, c, d}) {
    mesh.positions.push_back(p);
  }
  const std::uint32_t order[] = {0, 1, 2, 0, 2, 3};
  const std::uint32_t flipped[] = {0, 2, 1, 0, 3, 2};
  for (std::uint32_t index : flip ? flipped : order) {
    mesh.indices.push_back(base + index);
  }
}

engine::MeshPtr finish(engine::Mesh& mesh) {
  auto welded = std::make_shared<engine::Mesh>();
  std::vector<std::uint32_t> remap(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    auto found = static_cast<std::uint32_t>(welded->positions.size());
    // Searching from the newest point back and stopping after about 512 avoids a full scan for
    // each point. Points shared by quads added further apart stay separate and keep their own
    // normals.
    for (std::size_t j = welded->positions.size(); j-- > 0;) {
      if (glm::distance(welded->positions[j], mesh.positions[i]) < kWeldDistance) {
        found = static_cast<std::uint32_t>(j);
        break;
      }
      if (welded->positions.size() - j > kWeldLookBack) {
        break;
      }
    }
    if (found == welded->positions.size()) {
      welded->positions.push_back(mesh.positions[i]);
    }
    remap[i] = found;
  }
  for (std::uint32_t index : mesh.indices) {
    welded->indices.push_back(remap[index]);
  }
  welded->uvs.resize(welded->positions.size());
  for (std::size_t i = 0; i < welded->positions.size(); ++i) {
    welded->uvs[i] = {welded->positions[i].z, welded->positions[i].y};
  }
  welded->recalculateNormals();
  welded->recalculateBounds();
  return welded;
}

void appendMesh(engine::Mesh& into, const engine::Mesh& from) {
  auto base = static_cast<std::uint32_t>(into.positions.size());
  into.positions.insert(into.positions.end(), from.positions.begin(), from.positions.end());
  into.normals.insert(into.normals.end(), from.normals.begin(), from.normals.end());
  into.uvs.insert(into.uvs.end(), from.uvs.begin(), from.uvs.end());
  if (!from.colors.empty() || !into.colors.empty()) {
    // White stands in for the side without colours, so that the list matches the positions: 4
    // plain points followed by 3 coloured ones give 4 whites and then the 3.
    into.colors.resize(base, glm::vec4(1.0f));
    if (from.colors.empty()) {
      into.colors.resize(into.positions.size(), glm::vec4(1.0f));
    } else {
      into.colors.insert(into.colors.end(), from.colors.begin(), from.colors.end());
    }
  }
  for (std::uint32_t index : from.indices) {
    into.indices.push_back(base + index);
  }
  into.recalculateBounds();
}

}  // namespace scenes::models
