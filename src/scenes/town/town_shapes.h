#pragma once
// The shapes buildings and street furniture are made of, in world space: walls whose texture
// lines up storey by storey, roofs, and trees. Each adds to a mesh that the caller appends to a
// tile's builder, so a whole block stays a few draws.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace scenes::town {

inline constexpr float kBayWidth = 3.0f;  // metres of wall per window bay
inline constexpr float kStoreyHeight = 3.2f;

// A footprint on the ground: centre, the unit direction its front faces and its size.
struct Footprint {
  glm::vec3 base{0};      // centre of the footprint at ground level
  glm::vec2 front{0, 1};  // unit direction the front wall faces
  float width = 10;       // along the front
  float depth = 10;       // front to back
  glm::vec2 right() const { return {front.y, -front.x}; }
  // A point `across` metres right of the centre and `ahead` toward the front, `up` high.
  glm::vec3 at(float across, float ahead, float up) const;
  float yawDegrees() const;
};

// A flat quad from corners listed round its edge, wound to face `outward`. `uv` per corner,
// `colour` per vertex.
void addQuad(engine::Mesh& mesh, const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4],
             const glm::vec4& colour, const glm::vec3& outward);
void addTriangle(engine::Mesh& mesh, const glm::vec3 (&p)[3], const glm::vec2 (&uv)[3],
                 const glm::vec4& colour, const glm::vec3& outward);
// Appends `from` to `into`, tinted by `colour`.
void merge(engine::Mesh& into, const engine::Mesh& from, const glm::vec4& colour = glm::vec4(1));

// The four walls of a footprint from `bottom` to `top` metres above its base, textured with a
// four-bay, four-storey facade so windows fall on whole storeys counted from `top` down.
// `frontOnly` skips the other three walls (a shop front over its own wall).
void facadeWalls(engine::Mesh& mesh, const Footprint& f, float bottom, float top,
                 const glm::vec4& colour, bool frontOnly = false);
// One wall face over the front only, mapped once per `bayWidth` across and once over its height
// (shop fronts, engine-bay doors).
void frontPanel(engine::Mesh& mesh, const Footprint& f, float bottom, float top, float bayWidth,
                const glm::vec4& colour);
// A flat roof at `top`, metres-mapped.
void flatRoof(engine::Mesh& mesh, const Footprint& f, float top, const glm::vec4& colour);
// A low wall round the roof's edge.
void parapet(engine::Mesh& mesh, const Footprint& f, float top, float height, float thickness,
             const glm::vec4& colour);
// A pitched roof whose ridge runs along the width; `overhang` metres past the walls. The two
// slopes go to `roof`, the gable ends to `gables`.
void gableRoof(engine::Mesh& roof, engine::Mesh& gables, const Footprint& f, float eaves,
               float rise, float overhang, const glm::vec4& gableColour);
// A box, metres-mapped on every face.
void solidBox(engine::Mesh& mesh, const glm::vec3& centre, const glm::vec3& size, float yaw,
              const glm::vec4& colour);

// How finely a tree is cut: the trunk's sides and each crown blob's segments and rings.
struct TreeDetail {
  int trunkSides;
  glm::ivec2 crown, sideBlob;
};
inline constexpr TreeDetail kNearTree{5, {6, 4}, {5, 3}};
// The same tree seen from afar: the same blobs, coarser, in two thirds of the triangles.
inline constexpr TreeDetail kFarTree{3, {6, 3}, {4, 2}};

// A tree standing at `foot`: a trunk and a rounded crown, sized by `height`; `seed` varies it.
void tree(engine::Mesh& trunk, engine::Mesh& crown, const glm::vec3& foot, float height,
          unsigned seed, const TreeDetail& detail = kNearTree);

}  // namespace scenes::town
