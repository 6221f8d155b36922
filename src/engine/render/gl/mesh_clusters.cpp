/*
 * Sorts a wide mesh's triangles by the ground cell under their centre and rewrites the index
 * buffer in that order, so each cell becomes one contiguous run with its own box.
 */
#include "engine/render/gl/mesh_clusters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::gl {

namespace {

// Metres a side. About a street lamp's reach: a cell is then touched by the lamps of its own
// stretch of road and not by the whole block's.
constexpr float kCellMetres = 24.0f;
// Compared with the longer of the x and z sides: 47 m by 30 m stays whole.
constexpr float kNarrowMetres = 2.0f * kCellMetres;

struct Cell {
  int x = 0;
  int z = 0;
};

}  // namespace

std::vector<MeshCluster> clusterTriangles(const Mesh& mesh, std::vector<std::uint32_t>& indices) {
  indices = mesh.indices;
  std::vector<MeshCluster> clusters;
  Bounds box;
  for (const glm::vec3& p : mesh.positions) {
    box.add(p);
  }
  bool wide =
      box.valid() && std::max(box.max.x - box.min.x, box.max.z - box.min.z) >= kNarrowMetres;
  std::size_t triangles = indices.size() / 3;
  if (!wide || triangles < 2) {
    return clusters;
  }
  std::vector<Cell> cells(triangles);
  for (std::size_t t = 0; t < triangles; ++t) {
    glm::vec3 centre = (mesh.positions[indices[t * 3]] + mesh.positions[indices[t * 3 + 1]] +
                        mesh.positions[indices[t * 3 + 2]]) /
                       3.0f;
    // Counted from the box's low corner, so no index is negative: a centre 50 m along x gives
    // floor(50 / 24) = 2.
    cells[t] = {static_cast<int>(std::floor((centre.x - box.min.x) / kCellMetres)),
                static_cast<int>(std::floor((centre.z - box.min.z) / kCellMetres))};
  }
  std::vector<std::size_t> order(triangles);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&cells](std::size_t a, std::size_t b) {
    return cells[a].z != cells[b].z ? cells[a].z < cells[b].z : cells[a].x < cells[b].x;
  });
  for (std::size_t i = 0; i < triangles; ++i) {
    std::size_t t = order[i];
    bool newCell =
        i == 0 || cells[t].x != cells[order[i - 1]].x || cells[t].z != cells[order[i - 1]].z;
    if (newCell) {
      // The start counts indices, not triangles: a cell opening at sorted triangle 10 begins at
      // 30.
      clusters.push_back({static_cast<GLsizei>(i * 3), 0, Bounds{}});
    }
    MeshCluster& cluster = clusters.back();
    for (int k = 0; k < 3; ++k) {
      // Read from the mesh, since earlier rounds have already overwritten parts of the output.
      std::uint32_t vertex = mesh.indices[t * 3 + static_cast<std::size_t>(k)];
      indices[i * 3 + static_cast<std::size_t>(k)] = vertex;
      // Whole triangles count, so the box can reach past the cell's edges.
      cluster.bounds.add(mesh.positions[vertex]);
    }
    cluster.count += 3;
  }
  return clusters;
}

}  // namespace engine::gl
