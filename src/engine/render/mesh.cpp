#include "engine/render/mesh.h"

#include <cmath>

namespace engine {

Bounds Bounds::transformed(const glm::mat4& matrix) const {
  if (!valid()) {
    return {};
  }
  // The box of a moved box: centre moves, extents grow by the absolute rotation-scale part.
  glm::vec3 centre = glm::vec3(matrix * glm::vec4(center(), 1.0f));
  glm::vec3 half = extents();
  glm::vec3 reach(0.0f);
  for (int axis = 0; axis < 3; ++axis) {
    reach += glm::abs(glm::vec3(matrix[axis])) * half[axis];
  }
  Bounds out;
  out.min = centre - reach;
  out.max = centre + reach;
  return out;
}

float Bounds::distanceTo(const glm::vec3& point) const {
  glm::vec3 nearest = glm::clamp(point, min, max);
  return glm::length(point - nearest);
}

void Mesh::clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  bounds = {};
  touch();
}

void Mesh::recalculateBounds() {
  bounds = {};
  for (const glm::vec3& p : positions) {
    bounds.add(p);
  }
}

void Mesh::recalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i];
    std::uint32_t b = indices[i + 1];
    std::uint32_t c = indices[i + 2];
    // The cross product's length is twice the area, which weights big faces more.
    glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (glm::vec3& n : normals) {
    float length = glm::length(n);
    n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
  }
}

}  // namespace engine
