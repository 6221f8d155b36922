#include "engine/render/gl/lamp_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace engine::gl {
namespace {

SpotItem spot(glm::vec3 position, glm::vec3 target, float range, float angle, float soft,
              float intensity) {
  SpotItem s;
  s.position = position;
  s.direction = glm::normalize(target - position);
  s.color = glm::vec3(1.0f, 0.6f, 0.27f) * intensity;
  s.range = range;
  float half = glm::radians(angle * 0.5f);
  s.cosOuter = std::cos(half);
  s.cosInner = std::cos(half * (1.0f - soft));
  return s;
}

// The town's street lamp: 7 m up, aimed at the road 2.5 m out from its post.
SpotItem streetLamp() {
  return spot({0, 7, 0}, {2.5f, 0.3f, 0}, 22, 115, 0.6f, 2.2f);
}

// A box a lamp is not handed gets nothing from it: no point of it has more than the floor.
TEST(LampReachTest, NoBoxLeftOutGetsLightFromTheLamp) {
  SpotItem point;
  point.position = {0, 3, 0};
  point.color = glm::vec3(0.8f);
  point.range = 9;
  point.cosOuter = -2;
  point.cosInner = -1;
  std::vector<SpotItem> lamps{streetLamp(), spot({0, 0.7f, 0}, {0, -2, 20}, 26, 58, 0.25f, 1.8f),
                              spot({0, 0.7f, 0}, {0, 0, 30}, 45, 38, 0.25f, 2.5f), point};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-30.0f, 30.0f);
  std::uniform_real_distribution<float> size(0.2f, 24.0f);
  for (const SpotItem& lamp : lamps) {
    LampReach reach = lampReach(lamp);
    int handed = 0;
    for (int i = 0; i < 3000; ++i) {
      Bounds box;
      box.add({place(random), place(random) * 0.3f, place(random)});
      box.add(box.min + glm::vec3(size(random), size(random) * 0.3f, size(random)));
      if (lampReaches(lamp, reach, box)) {
        ++handed;
        continue;
      }
      constexpr int kSteps = 6;
      for (int x = 0; x <= kSteps; ++x) {
        for (int y = 0; y <= kSteps; ++y) {
          for (int z = 0; z <= kSteps; ++z) {
            glm::vec3 at = box.min + (box.max - box.min) * glm::vec3(x, y, z) / float(kSteps);
            ASSERT_LE(lampFade(lamp, at), reach.floor) << at.x << "," << at.y << "," << at.z;
          }
        }
      }
    }
    EXPECT_GT(handed, 30) << "the lamp lights some of the boxes";
  }
}

// The street lamp is handed the ground of its pool, out to the far side of the road, but not the
// pavement behind its post, straight back or off to one side, though both lie inside the ball
// round its cone.
TEST(LampReachTest, StreetLampReachesItsPoolNotTheGroundBehindOrBeyondIt) {
  SpotItem lamp = streetLamp();
  LampReach reach = lampReach(lamp);
  auto ground = [](float x0, float z0, float x1, float z1) {
    Bounds box;
    box.add({x0, 0.0f, z0});
    box.add({x1, 0.2f, z1});
    return box;
  };
  auto inBall = [&reach](const Bounds& box) {
    return box.distanceTo(glm::vec3(reach.ball)) < reach.ball.w;
  };
  EXPECT_TRUE(lampReaches(lamp, reach, ground(0, -6, 12, 6)));
  EXPECT_TRUE(lampReaches(lamp, reach, ground(12, -6, 24, 6))) << "the far side of the road";
  Bounds behind = ground(-18, -6, -7, 6);
  Bounds aside = ground(-12, 12, 0, 24);
  EXPECT_TRUE(inBall(behind) && inBall(aside));
  EXPECT_FALSE(lampReaches(lamp, reach, behind));
  EXPECT_FALSE(lampReaches(lamp, reach, aside));
}

}  // namespace
}  // namespace engine::gl
