// Buildings keep off the streets, even where an area's outline runs across one.
#include <gtest/gtest.h>

#include "game/map/map_model.h"
#include "scenes/town/block_plots.h"

namespace scenes::town {
namespace {

TEST(BlockPlots, NoPlotIsClaimedOnAStreetThatCrossesItsArea) {
  const auto map = game::map::MapModel::load(KB_ASSET_DIR "/town/map.json");
  int crossings = 0;
  for (const auto& area : map.areas()) {
    Block block(map, area);
    for (const auto& road : map.roads()) {
      const float length = road.centre.length();
      for (float along = 0; along < length; along += 10) {
        const glm::vec3 at = road.centre.pointAt(along);
        const glm::vec2 p{at.x, at.z};
        if (!block.contains(p)) {
          continue;
        }
        Footprint house;
        house.base = {p.x, 0, p.y};
        house.width = 4;
        house.depth = 4;
        // Only a plot that also lies wholly inside the outline could be claimed at all.
        ++crossings;
        EXPECT_FALSE(block.claim(house)) << area.name << " on " << road.name << " at " << along;
      }
    }
  }
  EXPECT_GT(crossings, 0) << "the town has areas that streets cross";
}

}  // namespace
}  // namespace scenes::town
