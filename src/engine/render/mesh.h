#pragma once
// Triangles to draw: positions, normals, uvs and colours per vertex, and 32-bit indices.
//
// Triangles wind so that cross(b - a, c - a) points out of the front face. Texture v = 0 is the
// top row of an Image. Whoever edits a mesh after it was first drawn calls touch(), so its GPU
// copy is uploaded again.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/bounds.h"

namespace engine {

struct Mesh {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // one per position; empty: worked out on upload
  std::vector<glm::vec2> uvs;      // empty: all zero
  std::vector<glm::vec4> colors;   // multiplied with the material colour; empty: white
  std::vector<std::uint32_t> indices;
  Bounds bounds;  // in the mesh's own space; recalculateBounds() after editing positions
  std::uint64_t version = 1;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  void touch() { ++version; }
  void clear();
  void recalculateBounds();
  // Smooth normals from the triangles, weighted by area; shared vertices blend.
  void recalculateNormals();
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
