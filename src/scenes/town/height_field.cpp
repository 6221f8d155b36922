/*
 * Keeps one height per grid corner and blends the four around a point into a ground height. Corner
 * access goes through one clamping index, so points outside the grid take the height of its
 * nearest edge.
 */
#include "scenes/town/height_field.h"

#include <algorithm>
#include <cmath>

namespace scenes::town {

HeightField::HeightField(glm::vec2 origin, float cell, glm::ivec2 cells)
    : origin_(origin),
      cell_(cell),
      cells_(cells),
      heights_(static_cast<std::size_t>((cells.x + 1) * (cells.y + 1)), 0.0f) {}

std::size_t HeightField::index(int x, int z) const {
  x = std::clamp(x, 0, cells_.x);
  z = std::clamp(z, 0, cells_.y);
  return static_cast<std::size_t>(z * (cells_.x + 1) + x);
}

glm::vec2 HeightField::cornerPosition(int x, int z) const {
  return origin_ + glm::vec2(static_cast<float>(x), static_cast<float>(z)) * cell_;
}

float HeightField::at(const glm::vec2& p) const {
  // A default-constructed field has no corners, and even index 0 would read past the empty vector.
  if (heights_.empty()) {
    return 0.0f;
  }
  const glm::vec2 g = (p - origin_) / cell_;
  const int x = static_cast<int>(std::floor(g.x));
  const int z = static_cast<int>(std::floor(g.y));
  // At 2.25 cells x is 2 and fx 0.25, a quarter of the way to corner 3.
  const float fx = std::clamp(g.x - static_cast<float>(x), 0.0f, 1.0f);
  const float fz = std::clamp(g.y - static_cast<float>(z), 0.0f, 1.0f);
  const float a = corner(x, z) + (corner(x + 1, z) - corner(x, z)) * fx;
  const float b = corner(x, z + 1) + (corner(x + 1, z + 1) - corner(x, z + 1)) * fx;
  return a + (b - a) * fz;
}

}  // namespace scenes::town
