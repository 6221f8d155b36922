#pragma once
// Small helpers for meshes made of hand-placed quads: lofted car bodies, fenders and bands.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace scenes::models {

// Adds the quad a-b-c-d wound so that it faces away from `inside`; a degenerate sliver (where
// a section closes to a point) is skipped.
void addQuad(engine::Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
             const glm::vec3& d, const glm::vec3& inside);

// Welds the points the quads share, so that smooth normals blend across them, and gives the
// mesh its normals, texture coordinates (metres along z and y) and bounds.
engine::MeshPtr finish(engine::Mesh& mesh);

// Appends `from` to `into`, keeping its normals.
void appendMesh(engine::Mesh& into, const engine::Mesh& from);

}  // namespace scenes::models
