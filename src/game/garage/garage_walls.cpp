/*
 * At start one index is drawn from the size of the first wall's list and applied to all four
 * walls, so their paints match.
 */
#include "game/garage/garage_walls.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace game {

namespace {
void paint(engine::Ref<engine::MeshRenderer>& wall, const std::vector<engine::MaterialPtr>& set,
           std::size_t index) {
  // A wall that is unset, has no parts or has too short a list keeps its material.
  if (wall && index < set.size() && !wall->parts.empty()) {
    wall->parts.front().material = set[index];
  }
}
}  // namespace

void GarageColors::start() {
  if (garage1Colors.empty()) {
    return;
  }
  Paint(
      static_cast<std::size_t>(world().random().range(0, static_cast<int>(garage1Colors.size()))));
}

void GarageColors::Paint(std::size_t index) {
  paint(garage1, garage1Colors, index);
  paint(garage2, garage2Colors, index);
  paint(garage3, garage3Colors, index);
  paint(garage4, garage4Colors, index);
}

}  // namespace game
