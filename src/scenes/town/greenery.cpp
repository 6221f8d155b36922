// Trees: scattered over parks and the open parts of other blocks, thick in woods, in a row
// round car parks.
#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

constexpr float kParkSpacing = 14.0f;  // metres between trees on the jittered grid
constexpr float kWoodsSpacing = 12.0f;
constexpr float kEdgeClear = 3.0f;  // metres kept free inside the outline
constexpr float kRowSpacing = 12.0f;

}  // namespace

void park(BuildingSink& sink, Block& block, unsigned seed, bool dense) {
  const float spacing = dense ? kWoodsSpacing : kParkSpacing;
  unsigned n = 0;
  for (float z = block.min().y + kEdgeClear; z < block.max().y - kEdgeClear; z += spacing) {
    for (float x = block.min().x + kEdgeClear; x < block.max().x - kEdgeClear; x += spacing) {
      ++n;
      // Open lawns in parks: skip some cells altogether.
      if (!dense && hashUnit(seed + 3, n) < 0.35f) {
        continue;
      }
      const glm::vec2 p{x + (hashUnit(seed, n) - 0.5f) * spacing * 0.8f,
                        z + (hashUnit(seed + 1, n) - 0.5f) * spacing * 0.8f};
      if (!block.contains(p) || !block.clear(p, 3.0f) ||
          sink.kit.map.roadAt(p) != game::map::kNone) {
        continue;
      }
      const float height = (dense ? 9.0f : 7.0f) + 5.0f * hashUnit(seed + 2, n);
      sink.tree(p, height, seed * 13 + n);
    }
  }
}

void carParkEdge(BuildingSink& sink, Block& block, unsigned seed) {
  unsigned n = 0;
  for (const BlockEdge& e : block.edges()) {
    for (float at = kRowSpacing / 2; at < e.length; at += kRowSpacing) {
      ++n;
      const glm::vec2 p = e.a + e.along * at - e.inward * 1.2f;
      if (sink.kit.map.roadAt(p) != game::map::kNone ||
          sink.kit.map.junctionAt(p) != game::map::kNone) {
        continue;
      }
      sink.tree(p, 6.0f + 2.0f * hashUnit(seed, n), seed + n);
    }
  }
}

}  // namespace scenes::town
