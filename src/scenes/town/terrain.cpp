// The open ground under and around the town: a grid of grass, a touch below the roads.
#include <glm/gtc/matrix_transform.hpp>

#include "scenes/town/town_build.h"

namespace scenes::town {

namespace {
constexpr float kCell = 20.0f;          // metres per grid cell
constexpr float kGroundDrop = 0.03f;    // metres below the asphalt, so they never fight
constexpr float kOuterMargin = 320.0f;  // ground beyond the rim, out to the horizon ring
}  // namespace

void addTerrain(TownKit& kit, TileMeshes& tiles) {
  const glm::vec2 lo = kit.min - glm::vec2(kOuterMargin);
  const glm::vec2 hi = kit.max + glm::vec2(kOuterMargin);
  for (float z = lo.y; z < hi.y; z += kCell) {
    for (float x = lo.x; x < hi.x; x += kCell) {
      const glm::vec3 centre{x + kCell / 2, 0, z + kCell / 2};
      engine::MeshBuilder& b = tiles.at(centre, Slot::Grass, Layer::Ground);
      b.setTransform(glm::translate(glm::mat4(1), glm::vec3(centre.x, -kGroundDrop, centre.z)));
      b.plane({kCell, kCell});
    }
  }
}

}  // namespace scenes::town
