// Shop rows along their streets, and downtown's office towers.
#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"

namespace scenes::town {

namespace {

const glm::vec3 kShopWalls[] = {{0.96f, 0.88f, 0.74f}, {0.86f, 0.93f, 0.95f},
                                {0.98f, 0.80f, 0.70f}, {0.90f, 0.95f, 0.82f},
                                {0.97f, 0.94f, 0.88f}, {0.80f, 0.84f, 0.93f}};
const glm::vec3 kAwnings[] = {{0.86f, 0.20f, 0.18f},
                              {0.14f, 0.48f, 0.34f},
                              {0.16f, 0.38f, 0.70f},
                              {0.95f, 0.62f, 0.12f},
                              {0.55f, 0.25f, 0.55f}};
const glm::vec3 kOfficeWalls[] = {{0.82f, 0.86f, 0.92f},
                                  {0.92f, 0.90f, 0.86f},
                                  {0.72f, 0.78f, 0.86f},
                                  {0.88f, 0.84f, 0.80f},
                                  {0.78f, 0.84f, 0.80f}};
constexpr float kCornerGap = 2.0f;  // metres left open at each end of a street edge

}  // namespace

// Walks each street edge from one corner gap to the other and tries one shop per step. The counter
// n runs on across edges, so each try draws fresh hash values, and the seed offsets keep a shop's
// width, depth, walls and other traits from sharing one draw.
void shopRow(BuildingSink& sink, Block& block, unsigned seed) {
  unsigned n = 0;
  for (const BlockEdge& edge : block.edges()) {
    if (!edge.facesStreet) {
      continue;
    }
    float at = kCornerGap;
    while (at < edge.length - kCornerGap - 6) {
      ++n;
      // Shops come one or two fronts wide, so the row's roof line steps.
      const float width = hashUnit(seed, n) < 0.6f ? 8.0f : 12.0f;
      const float depth = 12.0f + 4.0f * hashUnit(seed + 1, n);
      // The row ends at the first width that does not fit, even if a narrower shop would. On a 30
      // m edge, two 8 m shops bring `at` to 18: another 8 m shop ends at 26, within the 28 m
      // bound, but a 12 m one would end at 30 and stops the row.
      if (at + width > edge.length - kCornerGap) {
        break;
      }
      const Footprint f = Block::facing(edge, at + width / 2, width, depth, 0.4f);
      if (block.claim(f, 0.05f)) {
        TowerLook look;
        look.walls = hashUnit(seed + 2, n) < 0.3f ? Slot::BrickWall : Slot::ShopWall;
        // The cast drops the fraction: a hash of 0.5 gives 2 + 1 = 3 storeys.
        look.storeys = 2 + static_cast<int>(hashUnit(seed + 3, n) * 2.2f);
        look.shopFront = true;
        look.awning = hashUnit(seed + 4, n) < 0.75f;
        look.wallTint = look.walls == Slot::BrickWall
                            ? glm::vec4(1)
                            : tint(kShopWalls, std::size(kShopWalls), seed + 5, n);
        look.awningTint = tint(kAwnings, std::size(kAwnings), seed + 6, n);
        tower(sink, f, look);
      }
      // Moves on even when the claim failed, which leaves a gap there instead of trying the same
      // spot again.
      at += width;
    }
  }
}

// The same walk as shopRow, with larger plots, a wider claim margin and 3 m left between
// neighbours.
void officeBlock(BuildingSink& sink, Block& block, unsigned seed) {
  unsigned n = 0;
  for (const BlockEdge& edge : block.edges()) {
    if (!edge.facesStreet) {
      continue;
    }
    float at = kCornerGap;
    while (at < edge.length - kCornerGap - 14) {
      ++n;
      // The inner cast makes widths go in 4 m steps: a hash of 0.6 gives 2.4, cut to 2, so 24 m.
      const float width =
          16.0f + 4.0f * static_cast<float>(static_cast<int>(hashUnit(seed, n) * 4));
      const float depth = 16.0f + 10.0f * hashUnit(seed + 1, n);
      if (at + width > edge.length - kCornerGap) {
        break;
      }
      const Footprint f = Block::facing(edge, at + width / 2, width, depth, 0.6f);
      if (block.claim(f, 1.0f)) {
        TowerLook look;
        look.walls = hashUnit(seed + 2, n) < 0.2f ? Slot::BrickWall : Slot::OfficeWall;
        // Taller toward the middle of downtown reads as a skyline; the hash keeps it ragged.
        look.storeys = 5 + static_cast<int>(hashUnit(seed + 3, n) * 12.0f);
        look.shopFront = hashUnit(seed + 4, n) < 0.6f;
        // An awning needs a shop front under it, so towers without one get none whatever their
        // hash.
        look.awning = look.shopFront && hashUnit(seed + 5, n) < 0.4f;
        look.wallTint = look.walls == Slot::BrickWall
                            ? glm::vec4(1)
                            : tint(kOfficeWalls, std::size(kOfficeWalls), seed + 6, n);
        look.awningTint = tint(kAwnings, std::size(kAwnings), seed + 7, n);
        tower(sink, f, look);
      }
      at += width + 3.0f;
    }
  }
}

}  // namespace scenes::town
