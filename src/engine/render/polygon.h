#pragma once
// Flat polygon helpers for the mesh builder.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Twice the signed area: positive when the outline runs anticlockwise (x right, y up).
float signedArea(const std::vector<glm::vec2>& outline);

// Triangles covering a simple polygon (convex or not), as index triples into `outline`, each
// wound anticlockwise. Ear clipping: fine for the few dozen points of a profile.
std::vector<std::uint32_t> triangulate(const std::vector<glm::vec2>& outline);

}  // namespace engine
