#pragma once
// The town's road-class speed limit signs. They are kept apart from the merged tiles, a few
// draws per tile, so that a level which puts its own limit on a stretch can take down the
// town's sign there: a player never reads two figures for one piece of road.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/levels/level_layout.h"
#include "scenes/town/tile_meshes.h"

namespace game {
class GameManager;
}

namespace scenes::town {

struct TownKit;
struct Palette;

// Metres of its lanes ahead of a sign that it speaks for: a level limit that begins this close
// past the sign (or covers it) makes the sign wrong.
inline constexpr float kLimitReach = 40.0f;

struct LimitSign {
  glm::ivec2 tile{0};
  glm::vec3 foot{0};
  glm::vec2 facing{0, 1};        // toward the drivers who read it
  std::vector<TilePart> parts;   // face, back and post, one mesh each
  std::vector<glm::vec3> watch;  // points on its lanes from the sign to kLimitReach ahead
};

struct LimitTile {
  glm::ivec2 tile{0};
  std::vector<int> signs;       // into TownKit::limitSigns
  std::vector<TilePart> parts;  // all of them merged, one mesh per slot
};

// Merges `signs` of the kit, leaving out those `hidden` marks, one part per slot.
std::vector<TilePart> mergeLimitSigns(const TownKit& kit, const std::vector<int>& signs,
                                      const std::vector<bool>& hidden);
// Groups the kit's limit signs by tile and merges each group.
void groupLimitSigns(TownKit& kit);

// Per sign of the kit: true where a speed zone of `level` lies on the lanes it speaks for.
std::vector<bool> contradictedSigns(const TownKit& kit, const game::levels::LevelLayout* level);

// Shows the town's limit signs, minus those the running level contradicts. Looks again whenever
// another level starts in the same town.
class LevelLimitSigns : public engine::Component {
 public:
  const TownKit* kit = nullptr;
  const Palette* palette = nullptr;
  std::vector<engine::Ref<engine::MeshRenderer>> tiles;  // one per TownKit::limitTiles

  void start() override { apply(); }
  void update() override;

 private:
  void apply();
  engine::Ref<game::GameManager> level_;
};

}  // namespace scenes::town
