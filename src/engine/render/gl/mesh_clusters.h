#pragma once
// Wide meshes (a block's ground, a row of facades) are split into square cells on the ground, so
// each cell of one can be drawn with only the lamps that reach it. A mesh as wide as a town block
// otherwise has every lamp in view running on each of its pixels.
#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

namespace engine::gl {

// A run of the reordered index buffer: the triangles whose centres lie in one cell.
struct MeshCluster {
  GLsizei first = 0;  // indices
  GLsizei count = 0;
  Bounds bounds;  // of its triangles, in the mesh's own space
};

// Reorders `indices` (the mesh's, copied) cell by cell, keeping the triangles' order inside each,
// and answers the cells; none for a mesh narrower than two cells, which is drawn whole.
std::vector<MeshCluster> clusterTriangles(const Mesh& mesh, std::vector<std::uint32_t>& indices);

// Calls `draw(first, count)` for each run of neighbouring cells whose world box passes
// `wanted(box)`, or once for the whole mesh when it has no cells. Cells out of a pass's view then
// cost neither vertex work nor clipping.
template <class Wanted, class Draw>
void drawWantedCells(const std::vector<MeshCluster>& clusters, GLsizei indexCount,
                     const glm::mat4& model, Wanted&& wanted, Draw&& draw) {
  if (clusters.empty()) {
    draw(GLsizei{0}, indexCount);
    return;
  }
  GLsizei first = 0;
  GLsizei count = 0;
  for (const MeshCluster& cluster : clusters) {
    if (!wanted(cluster.bounds.transformed(model))) {
      continue;
    }
    if (count > 0 && first + count == cluster.first) {
      count += cluster.count;
      continue;
    }
    if (count > 0) {
      draw(first, count);
    }
    first = cluster.first;
    count = cluster.count;
  }
  if (count > 0) {
    draw(first, count);
  }
}

}  // namespace engine::gl
