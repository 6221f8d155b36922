#pragma once
// One builder per kind of block. Each lays its buildings and planting out along the block's
// street edges and hands meshes and colliders to the sink.
#include "engine/render/mesh.h"
#include "scenes/town/block_plots.h"
#include "scenes/town/tile_meshes.h"
#include "scenes/town/town_kit.h"

namespace scenes::town {

struct BuildingSink {
  TownKit& kit;
  TileMeshes& tiles;

  // Adds `mesh` to the tile at `where`; empty meshes are skipped.
  void add(const glm::vec3& where, Slot slot, Layer layer, const engine::Mesh& mesh);
  // A box collider round a footprint, `height` tall.
  void solid(const Footprint& f, float height, bool obstacle = true);
  void solid(const glm::vec3& centre, const glm::vec3& size, float yaw, bool obstacle);
  // Adds `mesh` as the far model of what `add` puts in the same tile, layer and slot.
  void addFar(const glm::vec3& where, Slot slot, Layer layer, const engine::Mesh& mesh);
  // A tree at a point on the ground, with its trunk collider.
  void tree(const glm::vec2& p, float height, unsigned seed);
  // A tree whose trunk stands at `foot`, near and far models and collider.
  void treeAt(const glm::vec3& foot, float height, unsigned seed);
  // Raises a footprint onto the ground under it (its lowest corner, so no wall floats).
  void standOnGround(Footprint& f) const;
};

// A colour from a small set of painted tints, picked by seed.
glm::vec4 tint(const glm::vec3* choices, int count, unsigned seed, unsigned index);

void shopRow(BuildingSink& sink, Block& block, unsigned seed);
void officeBlock(BuildingSink& sink, Block& block, unsigned seed);
void houseStreet(BuildingSink& sink, Block& block, unsigned seed);
void school(BuildingSink& sink, Block& block, unsigned seed);
void fireHouse(BuildingSink& sink, Block& block, unsigned seed);
void works(BuildingSink& sink, Block& block, unsigned seed);
void park(BuildingSink& sink, Block& block, unsigned seed, bool dense);
void carParkEdge(BuildingSink& sink, Block& block, unsigned seed);

// A multi-storey building: walls of `style`, a flat roof with parapet; the ground storey of a
// shop or office has shop fronts on its street face and an awning when `awning` is set.
struct TowerLook {
  Slot walls = Slot::OfficeWall;
  int storeys = 3;
  bool shopFront = false;
  bool awning = false;
  glm::vec4 wallTint{1};
  glm::vec4 trimTint{0.9f, 0.9f, 0.88f, 1};
  glm::vec4 awningTint{1};
};
void tower(BuildingSink& sink, Footprint f, const TowerLook& look);

}  // namespace scenes::town
