// The chase camera stands in front of another car across its line to the player's car, never
// inside it; the town's fixed parts, the player's own car and the trailer it tows leave it be.
#include "game/vehicle/camera_clearance.h"

#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_fixture.h"

namespace game {
namespace {

using engine::testing::PhysicsTest;

class CameraClearance : public PhysicsTest {
 protected:
  // The player's car at the origin; the camera looks at it from 6 m behind (-z).
  CameraClearance() : own(box("player", {0, 0.7f, 0}, 1500, kCar)) { own.setUseGravity(false); }

  glm::vec3 camera() { return clearOfMovingBodies(*physics, kLook, kWanted, &own); }

  // A part of the town: a collider without a body.
  void fixedBox(const char* name, const glm::vec3& centre, const glm::vec3& size) {
    engine::Object& object = world.create(name);
    object.setPosition(centre);
    object.add<engine::BoxCollider>().setSize(size);
  }

  static constexpr glm::vec3 kCar{1.8f, 1.4f, 4.2f};
  static constexpr glm::vec3 kLook{0, 0.8f, 0};
  static constexpr glm::vec3 kWanted{0, 1.3f, -6};
  engine::RigidBody& own;
};

TEST_F(CameraClearance, ACarBehindPullsTheCameraInFrontOfIt) {
  // Its front at z -3.5, so the wanted place (-6) lies inside it.
  box("behind", {0, 0.7f, -5.6f}, 1500, kCar).setKinematic(true);
  fixedBox("lamp post", {0, 1.5f, -2.8f}, {0.3f, 3, 0.3f});  // nearer, and not to stop at
  world.settle();
  const glm::vec3 at = camera();
  EXPECT_GT(at.z, -3.5f + 0.4f) << "in front of the car behind, clear of its shell";
  EXPECT_LT(at.z, -2.5f) << "pulled in no further than that car";
  EXPECT_NEAR(at.x, 0, 1e-3f);
}

TEST_F(CameraClearance, FixedPartsTheOwnCarAndItsTrailerLeaveTheCameraWhereItWants) {
  fixedBox("building", {0, 2, -4}, {10, 4, 1});
  engine::RigidBody& trailer = box("trailer", {0, 0.7f, -4.5f}, 300, {1.8f, 1.2f, 2.5f});
  trailer.setUseGravity(false);
  trailer.object().add<engine::HingeJoint>().setConnectedBody(&own);
  world.settle();
  const glm::vec3 at = camera();
  EXPECT_NEAR(at.z, kWanted.z, 1e-4f);
  EXPECT_NEAR(at.y, kWanted.y, 1e-4f);
}

}  // namespace
}  // namespace game
