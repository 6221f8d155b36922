#pragma once
// Builds meshes from code: boxes, bevelled boxes, cylinders and wheels, spheres, grids,
// extruded outlines (car bodies from side profiles), lathed profiles (rims, tyres, poles), flat
// strips and swept cross-sections along a path (roads, kerbs, lane paint).
//
// Every shape is added at the builder's current transform and tinted with its current colour,
// so a model is a list of parts:
//   MeshBuilder b;
//   b.setTransform(glm::translate(glm::mat4(1), {0, 0.5f, 0})).box({2, 1, 4});
//   MeshPtr mesh = b.build();
// Lengths are metres. Texture coordinates are in metres unless a shape says otherwise; tile
// them with Material::uvScale.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class MeshBuilder {
 public:
  MeshBuilder& setTransform(const glm::mat4& transform);
  MeshBuilder& setColor(const glm::vec4& color);

  // Centred on the origin. With `uvPerFace` each face maps the whole texture (v = 0 at its top),
  // else texture coordinates are metres.
  MeshBuilder& box(const glm::vec3& size, bool uvPerFace = false);
  // A box whose edges and corners are cut off by `bevel` metres.
  MeshBuilder& bevelBox(const glm::vec3& size, float bevel);
  // Along y, centred; u runs around (0..1), v from top (0) to bottom (1).
  MeshBuilder& cylinder(float radius, float height, int sides, bool caps = true);
  // A cylinder along x, as wheels sit on an axle.
  MeshBuilder& wheel(float radius, float width, int sides);
  MeshBuilder& sphere(float radius, int segments, int rings);
  // In the xz plane facing up, centred; uv 0..1 over the whole plane, v = 0 at the +z edge.
  MeshBuilder& plane(const glm::vec2& size, const glm::ivec2& cells = {1, 1});
  // A closed outline in the xy plane pushed out along z from -depth/2 to +depth/2. Side faces
  // meeting at less than `smoothDegrees` share a normal.
  MeshBuilder& extrude(const std::vector<glm::vec2>& outline, float depth, bool caps = true,
                       float smoothDegrees = 30.0f);
  // A profile of (radius, height) points from bottom to top turned around the y axis; faces
  // point away from the axis. Repeat a point for a sharp crease. u runs around, v along it.
  MeshBuilder& lathe(const std::vector<glm::vec2>& profile, int sides);
  // A flat ribbon along a path, from `left` to `right` metres across it (right is positive:
  // walking along +z, +x is right). u goes 0..1 across, v is metres along.
  MeshBuilder& strip(const std::vector<glm::vec3>& path, float left, float right);
  // A cross-section of (across, up) points swept along a path. Each face points to the left of
  // the direction the section is walked (walk up a kerb's face and it faces the road).
  MeshBuilder& sweep(const std::vector<glm::vec3>& path, const std::vector<glm::vec2>& section);
  // Adds another mesh at the current transform, its colours times the current colour.
  MeshBuilder& append(const Mesh& other);

  const Mesh& mesh() const { return mesh_; }
  // The mesh so far with its bounds; the builder keeps its contents.
  MeshPtr build() const;

 private:
  std::uint32_t vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  // Winds the triangle so that its front faces the way its vertex normals point.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void flatQuad(const glm::vec3 corners[4], const glm::vec3& normal, const glm::vec2 uvs[4]);

  Mesh mesh_;
  glm::mat4 transform_{1.0f};
  glm::mat3 normalTransform_{1.0f};
  glm::vec4 color_{1.0f};
};

// Moves a mesh's vertices and normals by `transform` in place.
void transformMesh(Mesh& mesh, const glm::mat4& transform);

}  // namespace engine
