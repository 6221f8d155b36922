/*
 * Builds the road surfaces of the shipped district and checks the resulting meshes vertex by
 * vertex, then checks the kerb lines that the map itself holds for its corners. The mesh tests
 * cover list sizes, index ranges, unit normals, winding, tile bounds and the heights of paint,
 * asphalt and kerb faces. Height and triangle-count checks keep to the first district, where the
 * ground is flat and the area is fixed.
 */
#include "game/map/road_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "map_test_support.h"

namespace game::map {
namespace {

using testing_support::town;

constexpr float kTileSize = 100.0f;
// Triangles go to the tile of their quad's middle; no strip piece is longer than this.
constexpr float kTileSpill = 10.0f;
// The limit on how far a kerb may turn at one point; a quarter circle therefore needs at least six
// such steps.
constexpr float kMaxKerbStepDegrees = 15.0f;

// The first district, x and z 0 to 400 m: flat at height 0, four tiles a side.
bool inFirstDistrict(const SurfaceMesh& mesh) {
  // A tile is a pair of column and row, so its y counts along the world's z axis, not upwards.
  return mesh.tile.x >= 0 && mesh.tile.x < 4 && mesh.tile.y >= 0 && mesh.tile.y < 4;
}

// Defined by exclusion: a new surface kind counts as paint, and must meet the paint heights below,
// until it is listed here.
bool isPaint(SurfaceKind kind) {
  return kind != SurfaceKind::Asphalt && kind != SurfaceKind::Kerb &&
         kind != SurfaceKind::Pavement && kind != SurfaceKind::Verge;
}

TEST(RoadGeometryTest, MeshesAreWellFormedAndSplitIntoTiles) {
  const auto meshes = buildRoadSurfaces(town(), {kTileSize});
  ASSERT_FALSE(meshes.empty());
  std::size_t triangles = 0;
  for (const SurfaceMesh& mesh : meshes) {
    // These checks are fatal because the loops below index normals by position and read indices in
    // threes.
    ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
    ASSERT_EQ(mesh.positions.size(), mesh.uvs.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Only the first district counts towards the budget, so other tiles do not eat into it.
    triangles += inFirstDistrict(mesh) ? mesh.indices.size() / 3 : 0;
    for (const std::uint32_t index : mesh.indices) {
      ASSERT_LT(index, mesh.positions.size());
    }
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const glm::vec3& p = mesh.positions[i];
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f);
      // Tile 2, for example, spans 200 to 300 m and may hold vertices from 190 to 310.
      EXPECT_GE(p.x, mesh.tile.x * kTileSize - kTileSpill);
      EXPECT_LE(p.x, (mesh.tile.x + 1) * kTileSize + kTileSpill);
      EXPECT_GE(p.z, mesh.tile.y * kTileSize - kTileSpill);
      EXPECT_LE(p.z, (mesh.tile.y + 1) * kTileSize + kTileSpill);
    }
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      const glm::vec3& a = mesh.positions[mesh.indices[t]];
      const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
      const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
      // Winding agrees with the normal.
      EXPECT_GE(glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.indices[t]]), -1e-6f);
    }
  }
  // A district drawn in full stays well inside what a software rasteriser keeps up with.
  EXPECT_LT(triangles, 40000u);
}

TEST(RoadGeometryTest, PaintFloatsOnTheAsphaltAndKerbsStandAboveIt) {
  // The first district is flat at height 0, so heights can be checked directly.
  bool sawPaint = false;
  // These flags prove that paint and kerb faces turned up, since the height checks alone would
  // pass on no meshes.
  bool sawKerbFace = false;
  for (const SurfaceMesh& mesh : buildRoadSurfaces(town())) {
    if (!inFirstDistrict(mesh)) {
      continue;
    }
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const float y = mesh.positions[i].y;
      if (isPaint(mesh.kind)) {
        sawPaint = true;
        // The gap keeps paint from sharing a plane with the asphalt, whose top is at 0 here.
        EXPECT_GE(y, 0.01f);
        EXPECT_LE(y, 0.02f);
      } else if (mesh.kind == SurfaceKind::Asphalt) {
        EXPECT_LE(y, 0.0f);
        EXPECT_GT(mesh.normals[i].y, 0.99f);
      } else if (mesh.kind == SurfaceKind::Kerb && mesh.normals[i].y < 0.5f) {
        // A normal with little upward part marks an upright face, whose vertices belong either at
        // the foot, 0, or at the top, kKerbHeight.
        sawKerbFace = true;
        EXPECT_TRUE(std::abs(y) < 1e-4f || std::abs(y - kKerbHeight) < 1e-4f);
      }
    }
  }
  EXPECT_TRUE(sawPaint);
  EXPECT_TRUE(sawKerbFace);
}

TEST(RoadGeometryTest, CornerKerbsCurveInSmallSteps) {
  for (const Junction& j : town().junctions()) {
    for (const Corner& corner : j.corners) {
      const auto& line = corner.kerbLine;
      for (std::size_t i = 2; i < line.size(); ++i) {
        // Compares the directions of two neighbouring pieces, so a line needs three points before
        // anything is checked.
        const glm::vec2 a = ground(line[i - 1]) - ground(line[i - 2]);
        const glm::vec2 b = ground(line[i]) - ground(line[i - 1]);
        EXPECT_LE(std::abs(signedAngle(a, b)) * 57.2958f, kMaxKerbStepDegrees) << j.name;
      }
    }
  }
}

}  // namespace
}  // namespace game::map
