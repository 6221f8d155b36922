/*
 * Cuts a wide ground plane into cells and checks that no triangle is lost, repeated or turned. The
 * cutter fills a reordered index list and returns cells naming ranges in it, so the test compares
 * the triangles before and after, then walks the ranges in order. A small box must come back
 * without cells.
 */
#include "engine/render/gl/mesh_clusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace engine::gl {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

std::vector<Triangle> triangles(const std::vector<std::uint32_t>& indices) {
  std::vector<Triangle> out;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    out.push_back({indices[i], indices[i + 1], indices[i + 2]});
  }
  return out;
}

// A block's ground is cut into cells that together hold each of its triangles once, winding
// kept, each cell's box around its own triangles; a car-sized mesh is left whole.
TEST(MeshClustersTest, WideMeshSplitsIntoCellsHoldingEveryTriangleOnce) {
  Mesh ground = *MeshBuilder().plane({200, 120}, {20, 12}).build();
  std::vector<std::uint32_t> indices;
  std::vector<MeshCluster> cells = clusterTriangles(ground, indices);
  ASSERT_GT(cells.size(), 8u);

  std::vector<Triangle> before = triangles(ground.indices);
  std::vector<Triangle> after = triangles(indices);
  // Only the order of the triangles is evened out; the corners within each stay as they are, so a
  // changed winding still shows.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);

  GLsizei next = 0;
  for (const MeshCluster& cell : cells) {
    EXPECT_EQ(cell.first, next) << "cells follow each other through the index buffer";
    EXPECT_GT(cell.count, 0);
    next = cell.first + cell.count;
    for (GLsizei i = cell.first; i < cell.first + cell.count; ++i) {
      const glm::vec3& p = ground.positions[indices[static_cast<std::size_t>(i)]];
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cell.bounds.min)) &&
                  glm::all(glm::lessThanEqual(p, cell.bounds.max)));
    }
    EXPECT_LT(cell.bounds.max.x - cell.bounds.min.x, 40.0f) << "a cell is a small patch";
  }
  // Together with the check on each cell's start, this rules out gaps, overlaps and indices left
  // over at the end.
  EXPECT_EQ(next, static_cast<GLsizei>(indices.size()));

  Mesh car = *MeshBuilder().box({2, 1.4f, 4.5f}).build();
  EXPECT_TRUE(clusterTriangles(car, indices).empty());
  // The list still held the ground's indices, so they must be replaced even when no cells are
  // made.
  EXPECT_EQ(indices, car.indices);
}

}  // namespace
}  // namespace engine::gl
