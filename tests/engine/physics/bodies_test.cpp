// Bodies under gravity, forces, kinematic motion and interpolation.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Bodies = PhysicsTest;

constexpr float kTolerance = 0.02f;  // m

TEST_F(Bodies, BoxFallsAtGravityThenRestsOnTheGroundAndSleeps) {
  ground();
  RigidBody& body = box("crate", {0, 5, 0});
  run(0.5);
  // 25 steps of 0.02 s under 9.81 m/s², integrating velocity before position.
  float fallen = 9.81f * 0.02f * 0.02f * 25 * 26 / 2;
  // The step sum gives 1.275 m. The textbook g * t² / 2 gives 1.226 m, which is 0.049 m off and
  // would miss the tolerance.
  EXPECT_NEAR(body.object().position().y, 5 - fallen, kTolerance);
  EXPECT_NEAR(body.velocity().y, -9.81f * 0.5f, 0.01f);
  run(4);
  EXPECT_NEAR(body.object().position().y, 0.5f, kTolerance);
  EXPECT_NEAR(body.object().position().x, 0, kTolerance);
  EXPECT_TRUE(body.isSleeping());
  // The impulse has to wake the body at once: no step runs before the next check.
  body.addForce({0, 0, 1}, ForceMode::Impulse);
  EXPECT_FALSE(body.isSleeping());
}

TEST_F(Bodies, DrawingBlendsFromThePoseBeforeTheStepUnlessInterpolationIsOff) {
  RigidBody& body = box("crate", {0, 5, 0});
  run(0.2);
  glm::vec3 before = body.object().position();
  run(0.02);
  glm::vec3 after = body.object().position();
  ASSERT_LT(after.y, before.y);
  // Column 3 of the matrix is the translation. A blend of 0 draws the pose before the last step
  // and 1 the pose after it.
  EXPECT_NEAR(body.object().drawMatrix(0)[3].y, before.y, 1e-5);
  EXPECT_NEAR(body.object().drawMatrix(1)[3].y, after.y, 1e-5);
  body.setInterpolate(false);
  run(0.02);
  EXPECT_NEAR(body.object().drawMatrix(0)[3].y, body.object().position().y, 1e-5);
}

TEST_F(Bodies, ForceModesChangeVelocityByTheirOwnRule) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2 kg, push of 4 along x
  };
  // Force and Acceleration act over the 0.02 s step, the other two at once; Force and Impulse are
  // divided by the mass. The speeds are 0.04, 0.08, 2 and 4 m/s.
  const Case cases[] = {
      {ForceMode::Force, 4 * 0.02f / 2},
      {ForceMode::Acceleration, 4 * 0.02f},
      {ForceMode::Impulse, 4.0f / 2},
      {ForceMode::VelocityChange, 4.0f},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Crates from earlier cases stay in the world, so each new one stands 3 m further along x,
    // clear of the others.
    RigidBody& body = box("crate", {x += 3, 10, 0}, 2);
    body.setUseGravity(false);
    body.addForce({4, 0, 0}, c.mode);
    run(0.02);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4) << static_cast<int>(c.mode);
    EXPECT_NEAR(body.velocity().y, 0, 1e-6);
  }
}

TEST_F(Bodies, OffCentreImpulseSpinsTheBodyAndPointVelocityFollowsTheSpin) {
  RigidBody& body = box("plank", {0, 10, 0}, 1, {2, 0.2f, 0.2f});
  body.setUseGravity(false);
  body.setAngularDrag(0);
  // Pushing the +x end forward (+z) turns the plank about -y.
  body.addForceAtPosition({0, 0, 1}, {1, 10, 0}, ForceMode::Impulse);
  // The linear part is impulse over mass, 1 / 1, wherever the push lands; the offset from the
  // centre adds spin on top.
  EXPECT_NEAR(body.velocity().z, 1, 1e-4);
  EXPECT_LT(body.angularVelocity().y, -0.1f);
  body.setVelocity({0, 0, 0});
  body.setAngularVelocity({0, 1, 0});
  glm::vec3 end = body.worldCenterOfMass() + glm::vec3(1, 0, 0);
  // With the linear velocity zeroed only the spin counts: (0, 1, 0) x (1, 0, 0) = (0, 0, -1).
  glm::vec3 v = body.pointVelocity(end);
  EXPECT_NEAR(v.x, 0, 1e-4);
  EXPECT_NEAR(v.z, -1, 1e-4);

  RigidBody& frozen = box("frozen", {5, 10, 0});
  frozen.setUseGravity(false);
  frozen.setConstraints(kFreezeRotation | kFreezePositionZ);
  // Pushes along the frozen z axis and half a metre off centre, so both the position and the
  // rotation constraint are put to the test.
  frozen.addForceAtPosition({0, 0, 1}, {5.5f, 10, 0}, ForceMode::Impulse);
  run(0.1);
  EXPECT_NEAR(glm::length(frozen.angularVelocity()), 0, 1e-6);
  EXPECT_NEAR(frozen.object().position().z, 0, 1e-6);
}

TEST_F(Bodies, CompoundBodyCentresItsMassAndRestsOnItsLowestPart) {
  ground();
  Object* root = nullptr;
  {
    World::BuildScope scope(world);
    root = &world.create("car");
    root->setPosition({0, 3, 0});
    root->add<BoxCollider>().setSize({2, 1, 4});  // 8 m³ at the origin
    Object& low = world.create("skid", root);
    low.local().position = {0, -1, 0};
    low.add<BoxCollider>().setSize({2, 1, 4});  // 8 m³ one metre below
    root->add<RigidBody>().setMass(1000);
  }
  RigidBody& body = *root->get<RigidBody>();
  // Both boxes have the same volume, so the mass splits evenly and its centre lies halfway between
  // them: (0 - 1) / 2 = -0.5.
  EXPECT_NEAR(body.centerOfMass().y, -0.5f, 1e-4);
  EXPECT_NEAR(body.worldCenterOfMass().y, 2.5f, 1e-4);
  run(3);
  EXPECT_NEAR(root->position().y, 1.5f, kTolerance);  // the skid's bottom on the ground
  EXPECT_NEAR(root->up().y, 1, 1e-3);
}

TEST_F(Bodies, MovingTheObjectOfADynamicBodyTeleportsIt) {
  RigidBody& body = box("crate", {0, 5, 0});
  run(0.1);
  body.object().setPosition({20, 5, 0});
  run(0.02);
  // The step must start from the new place; one that wrote the old physics pose back would return
  // x to 0.
  EXPECT_NEAR(body.object().position().x, 20, 1e-4);
  EXPECT_LT(body.object().position().y, 5);
}

// Moves its object at a steady velocity each physics step.
class Conveyor : public Component {
 public:
  glm::vec3 velocity{1, 0, 0};
  // The 0.02 has to match the fixture's step length: at 1 m/s the object moves 0.02 m per step, 50
  // times a second.
  void fixedUpdate() override { object().setPosition(object().position() + velocity * 0.02f); }
};

TEST_F(Bodies, KinematicPlatformCarriesABodyAndPushesWithoutBeingPushed) {
  ground(200);
  Object& platform = world.create("platform");
  platform.setPosition({0, 0.25f, 0});
  platform.add<BoxCollider>().setSize({4, 0.5f, 4});
  RigidBody& rail = platform.add<RigidBody>();
  rail.setKinematic(true);
  platform.add<Conveyor>();
  RigidBody& rider = box("rider", {0, 1.0f, 0}, 50);
  run(0.5);  // the rider settles on the moving platform
  // Measured after the settling time, so the slip while the rider picks up speed does not count
  // against it.
  float riderStart = rider.object().position().x;
  float platformStart = platform.position().x;
  run(3);
  // No one sets a velocity on the rail; the 1 m/s comes from the position changes made by
  // Conveyor.
  EXPECT_NEAR(rail.velocity().x, 1, 1e-3);
  EXPECT_NEAR(platform.position().x - platformStart, 3.0f, 1e-3);
  EXPECT_NEAR(rider.object().position().x - riderStart, 3.0f, 0.05f);
  EXPECT_NEAR(rider.object().position().y, 1.0f, 0.03f);
  // The 50 kg rider must not press the kinematic platform down.
  EXPECT_NEAR(platform.position().y, 0.25f, 1e-6);
}

}  // namespace
}  // namespace engine::testing
