#pragma once
// Static town geometry gathered per 100 m tile, per layer and per slot, so each tile is a few
// draws and is culled as one box. Shapes go to the tile of the point they are placed at.
#include <glm/glm.hpp>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "scenes/town/town_slots.h"

namespace scenes::town {

// Layers are drawn as separate objects, so each can have its own cull distance.
enum class Layer : int {
  Ground,      // roads, paint, terrain: drawn as far as the quality allows
  Structures,  // buildings, bridges, big signs' poles
  Detail,      // street furniture, small signs: culled early
  Trees,       // trunks and crowns: many triangles each, so culled before the buildings
};

struct TilePart {
  Slot slot = Slot::Asphalt;
  engine::MeshPtr mesh;
  engine::MeshPtr far;  // drawn in place of `mesh` from afar; null: the layer has no far model
};

struct TileMesh {
  glm::ivec2 tile{0};
  Layer layer = Layer::Ground;
  std::vector<TilePart> parts;
  int triangles() const;
};

class TileMeshes {
 public:
  explicit TileMeshes(float tileSize) : tileSize_(tileSize) {}

  // A builder for shapes placed near `where`, its transform reset and its colour white.
  engine::MeshBuilder& at(const glm::vec3& where, Slot slot, Layer layer);
  // The same for the far model of that tile, layer and slot.
  engine::MeshBuilder& farAt(const glm::vec3& where, Slot slot, Layer layer);
  glm::ivec2 tileOf(const glm::vec3& where) const;
  float tileSize() const { return tileSize_; }

  std::vector<TileMesh> build() const;

 private:
  using Key = std::tuple<int, int, int, int>;  // tile x, tile z, layer, slot
  float tileSize_;
  engine::MeshBuilder& builderAt(std::map<Key, engine::MeshBuilder>& builders,
                                 const glm::vec3& where, Slot slot, Layer layer);

  std::map<Key, engine::MeshBuilder> builders_;
  std::map<Key, engine::MeshBuilder> farBuilders_;
};

}  // namespace scenes::town
