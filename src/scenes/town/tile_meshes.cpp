/*
 * Sorts shapes into mesh builders keyed by tile, layer and slot, then turns the filled ones into
 * meshes grouped by tile and layer. Callers fetch a builder through at or farAt and add shapes to
 * it; build runs once they are done.
 */
#include "scenes/town/tile_meshes.h"

#include <cmath>

namespace scenes::town {

int TileMesh::triangles() const {
  int total = 0;
  for (const TilePart& part : parts) {
    total += static_cast<int>(part.mesh->triangleCount());
  }
  return total;
}

glm::ivec2 TileMeshes::tileOf(const glm::vec3& where) const {
  // Floor keeps tiles the same size across zero: with 200 m tiles, x = -30 gives -1, where a bare
  // cast would give 0.
  return {static_cast<int>(std::floor(where.x / tileSize_)),
          static_cast<int>(std::floor(where.z / tileSize_))};
}

engine::MeshBuilder& TileMeshes::at(const glm::vec3& where, Slot slot, Layer layer) {
  return builderAt(builders_, where, slot, layer);
}

engine::MeshBuilder& TileMeshes::farAt(const glm::vec3& where, Slot slot, Layer layer) {
  return builderAt(farBuilders_, where, slot, layer);
}

engine::MeshBuilder& TileMeshes::builderAt(std::map<Key, engine::MeshBuilder>& builders,
                                           const glm::vec3& where, Slot slot, Layer layer) {
  const glm::ivec2 tile = tileOf(where);
  engine::MeshBuilder& builder =
      builders[{tile.x, tile.y, static_cast<int>(layer), static_cast<int>(slot)}];
  builder.setTransform(glm::mat4(1.0f));
  builder.setColor(glm::vec4(1.0f));
  return builder;
}

std::vector<TileMesh> TileMeshes::build() const {
  std::vector<TileMesh> out;
  for (const auto& [key, builder] : builders_) {
    const auto [x, z, layer, slot] = key;
    if (builder.mesh().indices.empty()) {
      continue;
    }
    // The map is sorted by tile, then layer, then slot, so parts of one tile and layer arrive
    // together and comparing with the last entry is enough.
    const bool sameTile = !out.empty() && out.back().tile == glm::ivec2(x, z) &&
                          out.back().layer == static_cast<Layer>(layer);
    if (!sameTile) {
      out.push_back({{x, z}, static_cast<Layer>(layer), {}});
    }
    auto far = farBuilders_.find(key);
    out.back().parts.push_back({static_cast<Slot>(slot), builder.build(),
                                far != farBuilders_.end() ? far->second.build() : nullptr});
  }
  return out;
}

}  // namespace scenes::town
