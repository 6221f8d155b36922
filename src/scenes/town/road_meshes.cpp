// The map's road surfaces as tile meshes for drawing and triangle meshes for the wheels.
#include <map>

#include "game/map/road_geometry.h"
#include "scenes/town/town_build.h"

namespace scenes::town {

namespace {

using game::map::SurfaceKind;
using game::map::SurfaceMesh;

// Surfaces that share a texture share one material; their own colours ride on the vertices, so
// a tile draws its paint, kerbs and verges in one call each.
struct Look {
  Slot slot;
  glm::vec4 colour;
};

Look lookOf(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Asphalt:
      return {Slot::Asphalt, glm::vec4(1)};
    case SurfaceKind::Kerb:
      return {Slot::Pavement, {0.95f, 0.96f, 0.97f, 1}};
    case SurfaceKind::Pavement:
      return {Slot::Pavement, glm::vec4(1)};
    case SurfaceKind::Verge:
      return {Slot::Terrain, {0.45f, 0.66f, 0.32f, 1}};
    case SurfaceKind::PaintYellowSolid:
    case SurfaceKind::PaintYellowDashed:
      return {Slot::PaintWhite, {1.03f, 0.82f, 0.13f, 1}};
    default:
      return {Slot::PaintWhite, glm::vec4(1)};
  }
}

// Paint is drawn but never driven on separately: the asphalt under it carries the wheels.
bool solid(SurfaceKind kind) {
  return kind == SurfaceKind::Asphalt || kind == SurfaceKind::Kerb ||
         kind == SurfaceKind::Pavement || kind == SurfaceKind::Verge;
}

engine::Mesh toMesh(const SurfaceMesh& surface, const glm::vec4& colour) {
  engine::Mesh mesh;
  mesh.colors.assign(surface.positions.size(), colour);
  mesh.positions = surface.positions;
  mesh.normals = surface.normals;
  mesh.uvs = surface.uvs;
  mesh.indices = surface.indices;
  return mesh;
}

}  // namespace

void addRoadSurfaces(TownKit& kit, TileMeshes& tiles) {
  const std::vector<SurfaceMesh> surfaces =
      game::map::buildRoadSurfaces(kit.map, {tiles.tileSize()});
  std::map<std::pair<int, int>, std::shared_ptr<engine::TriangleMesh>> colliders;
  for (const SurfaceMesh& surface : surfaces) {
    const glm::vec3 middle{(static_cast<float>(surface.tile.x) + 0.5f) * tiles.tileSize(), 0,
                           (static_cast<float>(surface.tile.y) + 0.5f) * tiles.tileSize()};
    const Look look = lookOf(surface.kind);
    tiles.at(middle, look.slot, Layer::Ground).append(toMesh(surface, look.colour));
    if (!solid(surface.kind)) {
      continue;
    }
    auto& collider = colliders[{surface.tile.x, surface.tile.y}];
    if (!collider) {
      collider = std::make_shared<engine::TriangleMesh>();
    }
    const auto base = static_cast<std::uint32_t>(collider->vertices.size());
    collider->vertices.insert(collider->vertices.end(), surface.positions.begin(),
                              surface.positions.end());
    for (const std::uint32_t i : surface.indices) {
      collider->indices.push_back(base + i);
    }
  }
  for (auto& [tile, mesh] : colliders) {
    kit.streets.push_back({{tile.first, tile.second}, std::move(mesh)});
  }
}

}  // namespace scenes::town
