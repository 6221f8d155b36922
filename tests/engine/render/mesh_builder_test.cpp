/*
 * Checks generated geometry by measuring it: enclosed volume, outer size, and whether winding and
 * normals agree. One table of closed shapes goes through the same measurements, while the open
 * strip and kerb are checked at single vertices whose places and normals can be worked out by
 * hand. The triangulator is tested on a bare outline by summing triangle areas, and the merger by
 * measuring the meshes it joins.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_merger.h"
#include "engine/render/polygon.h"

namespace engine {
namespace {

// Volume enclosed by a closed mesh (divergence theorem): positive only when every triangle
// winds outwards.
float signedVolume(const Mesh& mesh) {
  float volume = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[i]];
    const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. Faces
    // turned towards the origin subtract, so a closed mesh gives the same sum wherever it stands;
    // a unit cube round the origin gets 1/6 from each of its six faces.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

// Triangles whose winding disagrees with their vertex normals.
int misturned(const Mesh& mesh) {
  int wrong = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    glm::vec3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    glm::vec3 normals = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // Zero counts as wrong too, so a triangle without area is caught along with a flipped one.
    wrong += glm::dot(face, normals) <= 0.0f ? 1 : 0;
  }
  return wrong;
}

TEST(MeshBuilder, ClosedShapesWindOutwardsAndEncloseTheirVolume) {
  const float pi = glm::pi<float>();
  const std::vector<glm::vec2> lShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<glm::vec2> clockwiseSquare = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Mirroring one axis reverses the winding of each triangle, so the builder has to turn them back
  // for the volume to come out as +1.
  const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;
    glm::vec3 size;
    float tolerance;  // share of the volume; round shapes are polygons
  };
  const Case cases[] = {
      {"box",
       [](MeshBuilder& b) {
         b.box({2, 3, 4});
       },
       24,
       {2, 3, 4},
       1e-4f},
      // Each edge loses a prism of b²/2 by 2 - 2b, each corner 5b³/6 (b = 0.5).
      {"bevelled box",
       [](MeshBuilder& b) {
         b.bevelBox({2, 2, 2}, 0.5f);
       },
       8 - 12 * 0.125f - 8 * 0.125f * 5 / 6,
       {2, 2, 2},
       1e-4f},
      {"cylinder", [](MeshBuilder& b) { b.cylinder(1, 2, 64); }, 2 * pi, {2, 2, 2}, 0.01f},
      {"wheel",
       [](MeshBuilder& b) { b.wheel(0.4f, 0.25f, 48); },
       pi * 0.16f * 0.25f,
       {0.25f, 0.8f, 0.8f},
       0.01f},
      {"sphere", [](MeshBuilder& b) { b.sphere(1, 48, 32); }, 4 * pi / 3, {2, 2, 2}, 0.02f},
      {"extruded L", [&](MeshBuilder& b) { b.extrude(lShape, 0.5f); }, 1.5f, {2, 2, 0.5f}, 1e-4f},
      {"clockwise outline",
       [&](MeshBuilder& b) { b.extrude(clockwiseSquare, 2); },
       2,
       {1, 1, 2},
       1e-4f},
      {"lathe",
       [](MeshBuilder& b) {
         // The repeated points make profile segments of no length, which must leave no triangles
         // without area behind.
         b.lathe({{0, 0}, {1, 0}, {1, 0}, {1, 2}, {1, 2}, {0, 2}}, 64);
       },
       2 * pi,
       {2, 2, 2},
       0.01f},
      {"mirrored box",
       [&](MeshBuilder& b) {
         b.setTransform(mirror).box({1, 1, 1});
       },
       1,
       {1, 1, 1},
       1e-4f},
  };
  for (const Case& c : cases) {
    MeshBuilder builder;
    c.build(builder);
    MeshPtr mesh = builder.build();
    // This check alone would pass a mesh whose winding and normals both point inwards; the volume
    // below would then be negative and fail.
    EXPECT_EQ(misturned(*mesh), 0) << c.name;
    // The tolerance scales with the volume. A 64-sided cylinder of radius 1 has an end area of 32
    // × sin(5.625°) = 3.137 instead of 3.142, about 0.2 % less, well within its 1 %.
    EXPECT_NEAR(signedVolume(*mesh), c.volume, c.volume * c.tolerance) << c.name;
    glm::vec3 size = mesh->bounds.max - mesh->bounds.min;
    EXPECT_NEAR(glm::distance(size, c.size), 0.0f, 1e-3f) << c.name;
  }
}

TEST(MeshBuilder, StripFollowsThePathAtFullWidthThroughABend) {
  MeshBuilder builder;
  builder.strip({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, -2, 2);
  const Mesh& mesh = builder.mesh();
  ASSERT_EQ(mesh.positions.size(), 6u);
  EXPECT_EQ(misturned(mesh), 0);
  for (const glm::vec3& n : mesh.normals) {
    EXPECT_NEAR(n.y, 1.0f, 1e-5f);
  }
  // Walking along +z, right is +x; at the bend the corners move out so both legs stay 4 m wide.
  EXPECT_NEAR(mesh.positions[1].x, 2.0f, 1e-5f);
  // Vertices come in pairs per path point, left then right, so 2 and 3 belong to the bend at (0,
  // 10). The right edges of the legs, x = 2 and z = 8, meet at (2, 8), and the left ones at (-2,
  // 12).
  EXPECT_NEAR(mesh.positions[3].x, 2.0f, 1e-4f);
  EXPECT_NEAR(mesh.positions[3].z, 8.0f, 1e-4f);
  EXPECT_NEAR(mesh.positions[2].z, 12.0f, 1e-4f);
  EXPECT_NEAR(mesh.uvs.back().y, 20.0f, 1e-4f);  // v counts metres along
}

TEST(MeshBuilder, SweptKerbFacesTheRoadAndTheSky) {
  MeshBuilder builder;
  // Walking up the kerb's face, then across its top.
  builder.sweep({{0, 0, 0}, {0, 0, 5}}, {{0, 0}, {0, 0.15f}, {0, 0.15f}, {0.3f, 0.15f}});
  const Mesh& mesh = builder.mesh();
  EXPECT_EQ(misturned(mesh), 0);
  EXPECT_NEAR(mesh.normals[0].x, -1.0f, 1e-5f);  // the face looks back at the road (-x)
  EXPECT_NEAR(mesh.normals[3].y, 1.0f, 1e-5f);   // the top looks up
}

TEST(Polygon, ConcaveOutlineTriangulatesToItsArea) {
  // The corner (1, 1) lies on the diagonal from (0, 2) to (2, 0): that ear must not be cut.
  const std::vector<glm::vec2> outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  std::vector<std::uint32_t> triangles = triangulate(outline);
  // An outline of n corners splits into n - 2 triangles: 6 corners give 4 triangles, or 12
  // indices.
  ASSERT_EQ(triangles.size(), 12u);
  float area = 0.0f;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    glm::vec2 a = outline[triangles[i]], b = outline[triangles[i + 1]],
              c = outline[triangles[i + 2]];
    float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Counter-clockwise triangles only: a flipped one would subtract from the area and could hide
    // an overlap elsewhere.
    EXPECT_GT(twice, 0.0f);
    area += twice * 0.5f;
  }
  EXPECT_NEAR(area, 3.0f, 1e-5f);
}

TEST(MeshMerger, OneMeshPerMaterialWithPartsMovedIntoPlace) {
  Mesh unitBox = *MeshBuilder().box({1, 1, 1}).build();
  auto brick = std::make_shared<Material>();
  auto glass = std::make_shared<Material>();
  MeshMerger merger;
  // Both materials hold the same default values, so the two parts expected below show that
  // grouping goes by the material object and not by its contents.
  merger.add(unitBox, brick, glm::translate(glm::mat4(1.0f), {10, 0, 0}));
  merger.add(unitBox, glass, glm::mat4(1.0f));
  merger.add(unitBox, brick, glm::translate(glm::mat4(1.0f), {-10, 0, 0}));
  std::vector<MergedPart> parts = merger.build();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].material, brick);
  EXPECT_EQ(parts[0].mesh->triangleCount(), 24u);
  EXPECT_NEAR(parts[0].mesh->bounds.min.x, -10.5f, 1e-5f);
  EXPECT_NEAR(parts[0].mesh->bounds.max.x, 10.5f, 1e-5f);
  // Two unit boxes give 2 only if both kept their outward winding when they were moved.
  EXPECT_NEAR(signedVolume(*parts[0].mesh), 2.0f, 1e-4f);
  EXPECT_EQ(parts[1].mesh->triangleCount(), 12u);
}

}  // namespace
}  // namespace engine
