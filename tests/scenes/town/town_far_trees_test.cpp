// Trees seen from afar: every tile of trees carries a far model that stands where its near one
// does, fills the same space, and costs well under what the near one does.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "scenes/town/town_fixture.h"
#include "scenes/town/town_kit.h"

namespace scenes::town {
namespace {

constexpr float kMostShare = 0.7f;  // of the near model's triangles
constexpr float kSlack = 0.5f;      // metres the far model's box may differ from the near one's

TEST(TownFarTrees, EveryTreeTileHasALighterFarModelInTheSamePlace) {
  const TownKit& kit = townKit(test::assetRoot());
  int tiles = 0;
  for (const TileMesh& tile : kit.tiles) {
    if (tile.layer != Layer::Trees) {
      continue;
    }
    ++tiles;
    for (const TilePart& part : tile.parts) {
      SCOPED_TRACE(testing::Message() << "tile " << tile.tile.x << "," << tile.tile.y);
      ASSERT_NE(part.far, nullptr);
      EXPECT_LT(static_cast<float>(part.far->triangleCount()),
                kMostShare * static_cast<float>(part.mesh->triangleCount()));
      const engine::Bounds& near = part.mesh->bounds;
      const engine::Bounds& far = part.far->bounds;
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far.min[axis], near.min[axis], kSlack) << "axis " << axis;
        EXPECT_NEAR(far.max[axis], near.max[axis], kSlack) << "axis " << axis;
      }
    }
  }
  EXPECT_GT(tiles, 0);
}

}  // namespace
}  // namespace scenes::town
