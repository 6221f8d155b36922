#pragma once
// An axis-aligned box in metres, for culling and for fitting the shadow map.
#include <glm/glm.hpp>
#include <limits>

namespace engine {

struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  bool valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  void add(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void add(const Bounds& other) {
    if (other.valid()) {
      add(other.min);
      add(other.max);
    }
  }
  // The box around this one once moved by `matrix` (a little larger when rotated).
  Bounds transformed(const glm::mat4& matrix) const;
  // Distance from `point` to the nearest point of the box; 0 inside.
  float distanceTo(const glm::vec3& point) const;
};

}  // namespace engine
