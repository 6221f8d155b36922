// The small developer tools: the ideal-time formula and the four-finger colour cycler.
#include <gtest/gtest.h>

#include "game/devtools/cal_time.h"
#include "game/devtools/color_changer.h"

namespace game::devtools {
namespace {

TEST(Caltime, IdealTimeWeighsTheBestTimeByTheDamage) {
  EXPECT_DOUBLE_EQ(Caltime::idealTime(30, 120, 3), 0.5);
  EXPECT_DOUBLE_EQ(Caltime::idealTime(30, 120, 1), 0.5 / 1.7);
  EXPECT_DOUBLE_EQ(Caltime::idealTime(120, 120, 3), 0.0);
}

TEST(ColorChanger, EachFourFingerGestureGivesTheNextColourOnce) {
  ColorChanger changer;
  changer.myColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  changer.myMaterial = std::make_shared<engine::Material>();
  std::vector<glm::vec4> seen;
  for (int gesture = 0; gesture < 4; ++gesture) {
    EXPECT_FALSE(changer.step(3)) << "three fingers are no gesture";
    EXPECT_TRUE(changer.step(4));
    EXPECT_FALSE(changer.step(5)) << "holding the fingers down changes nothing more";
    seen.push_back(changer.myMaterial->color);
    changer.step(0);
  }
  const std::vector<glm::vec4> cycle = {changer.myColors[0], changer.myColors[1],
                                        changer.myColors[2], changer.myColors[0]};
  EXPECT_EQ(seen, cycle);
}

}  // namespace
}  // namespace game::devtools
