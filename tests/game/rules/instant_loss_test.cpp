// The instant-loss watcher's test of where the car is: a turned box, grown by a margin.
#include <gtest/gtest.h>

#include "game/rules/instant_loss.h"

namespace game {
namespace {

TEST(InstantLossTest, ATurnedBoxHoldsWhatLiesAlongItAndNotBesideIt) {
  // 4 m across, 3 m up, 20 m along, running east.
  const InstantLoss::Box box{{100, 0, 50}, 90, {4, 3, 20}};
  const struct {
    glm::vec3 point;
    float margin;
    bool inside;
  } cases[] = {
      {{100, 1, 50}, 0, true},                             // the middle
      {{109, 1, 51}, 0, true},                             // near the east end, inside the width
      {{112, 1, 50}, 0, false},                            // past the east end
      {{112, 1, 50}, 4, true},                             // ... within the margin
      {{100, 1, 54}, 0, false},                            // beside it
      {{100, 1, 54}, 4, true},  {{100, 9, 50}, 4, false},  // far above
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstantLoss::inside(box, c.point, c.margin), c.inside)
        << c.point.x << "," << c.point.y << "," << c.point.z << " margin " << c.margin;
  }
}

}  // namespace
}  // namespace game
