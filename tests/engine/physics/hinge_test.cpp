// Hinges: limits, motors and springs, to the world and between bodies.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Hinges = PhysicsTest;

constexpr float kAngleTolerance = 2.5f;  // degrees

TEST_F(Hinges, BarSettlesWhereItsLimitMotorOrSpringHoldsIt) {
  struct Case {
    const char* name;
    bool gravity;
    bool limits;
    JointMotor motor;
    JointSpring spring;
    float expected;  // degrees after 4 s
  };
  const Case cases[] = {
      {"falls to the lower limit", true, true, {}, {}, -30},
      {"motor drives to the upper limit", false, true, {90, 200}, {}, 40},
      {"spring pulls to its target", false, false, {}, {50, 10, 20}, 20},
  };
  float z = 0;
  for (const Case& c : cases) {
    // A 2 m bar along +x, hinged at its -x end about z.
    Object& bar = world.create(c.name);
    // Earlier bars stay in the world, so each new one is 5 m further along z. The pivot check
    // below uses the same z.
    bar.setPosition({1, 5, z += 5});
    bar.add<BoxCollider>().setSize({2, 0.2f, 0.2f});
    RigidBody& body = bar.add<RigidBody>();
    body.setMass(10);
    body.setUseGravity(c.gravity);
    HingeJoint& hinge = bar.add<HingeJoint>();
    // The anchor is in the bar's own space: its -x end, at (0, 5, z) in the world.
    hinge.setAnchor({-1, 0, 0});
    hinge.setAxis({0, 0, 1});
    hinge.setUseLimits(c.limits);
    // Positive angles lift the bar's free end towards +y, so gravity drives it to -30 and a motor
    // with positive velocity to 40.
    hinge.setLimits({-30, 40});
    // The motor and spring are switched on by their own numbers, so a row turns one on by giving
    // it a force or stiffness above zero.
    hinge.setUseMotor(c.motor.force > 0);
    hinge.setMotor(c.motor);
    hinge.setUseSpring(c.spring.spring > 0);
    hinge.setSpring(c.spring);
    run(4);
    EXPECT_NEAR(hinge.angle(), c.expected, kAngleTolerance) << c.name;
    // The angle is the bar's real turn, and the pivot stays put.
    glm::vec3 along = bar.rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(along.y, std::sin(glm::radians(c.expected)), 0.05f) << c.name;
    glm::vec3 pivot = bar.transformPoint({-1, 0, 0});
    EXPECT_NEAR(glm::distance(pivot, glm::vec3(0, 5, z)), 0, 0.02f) << c.name;
  }
}

TEST_F(Hinges, MotorTurnsAtItsTargetVelocity) {
  Object& wheel = world.create("wheel");
  wheel.setPosition({0, 5, 0});
  wheel.add<SphereCollider>();
  RigidBody& body = wheel.add<RigidBody>();
  body.setUseGravity(false);
  HingeJoint& hinge = wheel.add<HingeJoint>();
  hinge.setAxis({1, 0, 0});
  hinge.setUseMotor(true);
  hinge.setMotor({60, 50});
  run(1);
  EXPECT_NEAR(hinge.velocity(), 60, 1);
  // The hinge reports degrees per second and the body radians: 60 degrees are about 1.047 rad.
  EXPECT_NEAR(body.angularVelocity().x, glm::radians(60.0f), 0.02f);
}

TEST_F(Hinges, HitchKeepsATrailerOnTheCar) {
  RigidBody& car = box("car", {0, 0.5f, 0}, 1000, {2, 1, 4});
  RigidBody& trailer = box("trailer", {0, 0.5f, -5}, 300, {2, 1, 4});
  car.setUseGravity(false);
  trailer.setUseGravity(false);
  HingeJoint& hitch = trailer.object().add<HingeJoint>();
  hitch.setConnectedBody(&car);
  // The anchor lies at world z -5 + 2.5 = -2.5, the middle of the 1 m gap between the trailer's
  // front at -3 and the car's rear at -2.
  hitch.setAnchor({0, 0, 2.5f});  // half a metre behind the trailer's front
  hitch.setAxis({0, 1, 0});
  for (int i = 0; i < 100; ++i) {
    // A force lasts for one step, so it is added again before each. Over 2 s, 2000 N on 1300 kg
    // gives about 3 m without drag, above the 2 m asked for below.
    car.addForce({0, 0, 2000});
    run(0.02);
  }
  EXPECT_GT(car.object().position().z, 2);
  glm::vec3 onTrailer = trailer.object().transformPoint({0, 0, 2.5f});
  // Car-local z -2.5 is the same starting point as the trailer's anchor, so any distance between
  // the two is stretch in the hitch.
  glm::vec3 onCar = car.object().transformPoint({0, 0, -2.5f});
  EXPECT_LT(glm::distance(onTrailer, onCar), 0.05f);
  EXPECT_NEAR(trailer.velocity().z, car.velocity().z, 0.2f);
}

}  // namespace
}  // namespace engine::testing
