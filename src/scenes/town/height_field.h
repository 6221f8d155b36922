#pragma once
// The height of the open ground on a regular grid, read back with bilinear blending. Buildings,
// trees and props stand on it; the terrain mesh and its collider are made from it.
#include <glm/glm.hpp>
#include <vector>

namespace scenes::town {

class HeightField {
 public:
  HeightField() = default;
  HeightField(glm::vec2 origin, float cell, glm::ivec2 cells);

  float at(const glm::vec2& p) const;
  float& corner(int x, int z) { return heights_[index(x, z)]; }
  float corner(int x, int z) const { return heights_[index(x, z)]; }
  glm::vec2 cornerPosition(int x, int z) const;
  glm::ivec2 cells() const { return cells_; }
  float cell() const { return cell_; }
  glm::vec2 origin() const { return origin_; }

 private:
  std::size_t index(int x, int z) const;

  glm::vec2 origin_{0};
  float cell_ = 1;
  glm::ivec2 cells_{0};
  std::vector<float> heights_;  // (cells + 1) corners a side
};

}  // namespace scenes::town
