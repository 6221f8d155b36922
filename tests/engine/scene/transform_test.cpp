/*
 * Checks the conversion between Euler angles in degrees and quaternions, and how an object's world
 * pose follows from its parent's. The first test calls the conversion functions directly. The
 * second needs a whole World, with its clock, random source and scene registry made first.
 */
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

TEST(Transform, PositiveYawTurnsRightAndEulerAnglesReadBackInRange) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;
  };
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}},  // yaw right: forward becomes +x
      {{0, -90, 0}, {-1, 0, 0}},
      {{90, 0, 0}, {0, -1, 0}},  // pitch down
      {{0, 180, 0}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    glm::quat q = quatFromEuler(c.euler);
    glm::vec3 forward = q * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, c.forward), 0, 1e-4) << c.euler.x << "," << c.euler.y;
    // q and -q are the same rotation, so this pins which of the two is returned.
    EXPECT_GE(q.w, 0);
  }
  // Angles read back from 0 up to 360, so -30 returns as 330.
  glm::vec3 back = eulerFromQuat(quatFromEuler({10, -30, 350}));
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 330, 1e-3);
  EXPECT_NEAR(back.z, 350, 1e-3);
}

TEST(Transform, ChildPoseFollowsParentAndReparentingKeepsTheWorldPose) {
  SimulatedClock clock{0};
  Random random{1};
  SceneRegistry scenes;
  World world{clock, random, scenes};
  Object& parent = world.create("car");
  parent.setPosition({10, 0, 0});
  parent.setEulerAngles({0, 90, 0});
  Object& child = world.create("seat", &parent);
  // The parent's yaw of 90 turns local +z into world +x: 10 + 2 = 12, and y stays 1.
  child.local().position = {0, 1, 2};  // two metres ahead of the car
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(12, 1, 0)), 0, 1e-4);
  child.setParent(nullptr);
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(12, 1, 0)), 0, 1e-4);
  EXPECT_NEAR(child.eulerAngles().y, 90, 1e-3);
}

}  // namespace
}  // namespace engine
