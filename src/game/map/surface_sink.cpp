/*
 * Gathers road triangles into one mesh per tile and surface kind. The add functions all write into
 * one sink, where each quad or triangle picks its mesh by its middle and appends its own corners,
 * a shared normal and indices wound to match. take() comes last, as it moves the meshes out and
 * leaves the sink empty.
 */
#include "game/map/surface_sink.h"

#include <cmath>

namespace game::map {

namespace {

constexpr float kTinyArea = 1e-8f;

glm::vec3 faceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec3& facing) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float length = glm::length(n);
  // The cross product is twice the triangle's area; near zero, dividing by it would give a useless
  // normal, so the wanted facing stands in.
  if (length < kTinyArea) {
    return facing;
  }
  return glm::dot(n, facing) < 0 ? -n / length : n / length;
}

}  // namespace

SurfaceMesh& SurfaceSink::meshFor(SurfaceKind kind, const glm::vec3& middle) {
  // Rounds down, not toward zero: with 50 m tiles, x = -3 falls in tile -1, where a plain cast
  // would give 0 and merge the tiles on both sides of the origin.
  const int tx = static_cast<int>(std::floor(middle.x / tileSize_));
  const int tz = static_cast<int>(std::floor(middle.z / tileSize_));
  SurfaceMesh& mesh = meshes_[{{tx, tz}, static_cast<int>(kind)}];
  mesh.kind = kind;
  mesh.tile = {tx, tz};
  return mesh;
}

void SurfaceSink::quad(SurfaceKind kind, const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4],
                       const glm::vec3& facing) {
  SurfaceMesh& mesh = meshFor(kind, (p[0] + p[1] + p[2] + p[3]) * 0.25f);
  const glm::vec3 n = faceNormal(p[0], p[1], p[2], facing);
  // Taken before the corners are added, so the indices point at this quad's own vertices.
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (int k = 0; k < 4; ++k) {
    mesh.positions.push_back(p[k]);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv[k]);
  }
  // Wind both triangles the way their normal points.
  const bool flip = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), n) < 0;
  // Swapping corners 1 and 3 turns triangles 0 1 2 and 0 2 3 into 0 3 2 and 0 2 1, which face the
  // other way.
  const std::uint32_t b = flip ? 3 : 1;
  const std::uint32_t d = flip ? 1 : 3;
  for (const std::uint32_t i : {0u, b, 2u, 0u, 2u, d}) {
    mesh.indices.push_back(base + i);
  }
}

void SurfaceSink::triangle(SurfaceKind kind, const glm::vec3 (&p)[3], const glm::vec2 (&uv)[3],
                           const glm::vec3& facing) {
  SurfaceMesh& mesh = meshFor(kind, (p[0] + p[1] + p[2]) / 3.0f);
  const glm::vec3 n = faceNormal(p[0], p[1], p[2], facing);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (int k = 0; k < 3; ++k) {
    mesh.positions.push_back(p[k]);
    mesh.normals.push_back(n);
    mesh.uvs.push_back(uv[k]);
  }
  const bool flip = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), n) < 0;
  for (const std::uint32_t i : {0u, flip ? 2u : 1u, flip ? 1u : 2u}) {
    mesh.indices.push_back(base + i);
  }
}

void SurfaceSink::groundQuad(SurfaceKind kind, const glm::vec3 (&p)[4], float textureMetres) {
  glm::vec2 uv[4];
  for (int k = 0; k < 4; ++k) {
    // Using world position lets the texture run on across neighbouring quads: at 4 m per repeat, x
    // = 6 gives u = 1.5.
    uv[k] = glm::vec2(p[k].x, p[k].z) / textureMetres;
  }
  quad(kind, p, uv, kUp);
}

std::vector<SurfaceMesh> SurfaceSink::take() {
  std::vector<SurfaceMesh> out;
  out.reserve(meshes_.size());
  for (auto& [key, mesh] : meshes_) {
    out.push_back(std::move(mesh));
  }
  meshes_.clear();
  return out;
}

std::vector<SurfaceMesh> buildRoadSurfaces(const MapModel& map, const SurfaceOptions& options) {
  SurfaceSink sink(options.tileSize);
  addRoadSurfaces(sink, map);
  addJunctionSurfaces(sink, map);
  addAreaSurfaces(sink, map);
  addLanePaint(sink, map);
  addJunctionPaint(sink, map);
  addBayPaint(sink, map);
  return sink.take();
}

}  // namespace game::map
