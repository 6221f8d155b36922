// A plain four-wheeled box on flat ground: the wheel collider alone, without any car controller.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/wheel_collider_solver.h"

namespace engine::testing {
namespace {

constexpr float kMass = 1500.0f;        // kg
constexpr float kRadius = 0.35f;        // m
constexpr float kMountHeight = 0.45f;   // m, wheel centre at full compression above the origin
constexpr float kGravityAccel = 9.81f;  // m/s²

// The mounts start 0.3 + 0.45 = 0.75 m up, and a wheel hanging 0.2 m lower with a radius of 0.35 m
// ends at 0.2 m, so the cart begins with a short drop. That is why the tests let time run before
// they measure or drive.
class WheelColliderTest : public PhysicsTest {
 protected:
  void SetUp() override {
    ground(400);
    Object& car = world.create("cart");
    car.setPosition({0, 0.3f, 0});
    BoxCollider& shell = car.add<BoxCollider>();
    shell.setSize({1.8f, 0.8f, 4.4f});
    shell.setCenter({0, 0.9f, 0});
    body = &car.add<RigidBody>();
    body->setMass(kMass);
    body->setCenterOfMass({0, 0.45f, 0});
    // The pair at z = 1.4 comes first: the steering test relies on wheels[0] and wheels[1] being
    // these two.
    const float xs[] = {0.8f, -0.8f, 0.8f, -0.8f};
    const float zs[] = {1.4f, 1.4f, -1.3f, -1.3f};
    for (int i = 0; i < 4; ++i) {
      Object& mount = world.create("wheel", &car);
      mount.local().position = {xs[i], kMountHeight, zs[i]};
      WheelCollider& wheel = mount.add<WheelCollider>();
      wheel.setRadius(kRadius);
      wheel.setMass(20);
      wheel.setSuspensionDistance(0.2f);
      wheels.push_back(&wheel);
    }
  }

  void each(const std::function<void(WheelCollider&)>& change) {
    for (WheelCollider* wheel : wheels) {
      change(*wheel);
    }
  }

  // Measured along the body's own heading, so sideways slip adds nothing and rolling backwards
  // gives a negative value.
  float forwardSpeed() const { return glm::dot(body->velocity(), body->object().forward()); }

  RigidBody* body = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, RestsOnItsSpringsWithoutCreeping) {
  each([](WheelCollider& wheel) { wheel.setBrakeTorque(1000); });
  run(2);
  glm::vec3 settled = body->object().position();
  run(10);
  glm::vec3 moved = body->object().position() - settled;
  EXPECT_LT(glm::length(glm::vec2(moved.x, moved.z)), 0.01f);
  EXPECT_NEAR(moved.y, 0.0f, 0.005f);
  for (WheelCollider* wheel : wheels) {
    ASSERT_TRUE(wheel->isGrounded());
    // The mean load is 1500 × 9.81 / 4 = 3679 N. The centre of mass lies nearer the rear axle, 1.3
    // m against 1.4 m, so a rear wheel carries about 3815 N and a front one about 3542 N, well
    // inside the 750 N allowed.
    EXPECT_NEAR(wheel->groundHit()->force, kMass * kGravityAccel / 4, kMass * 0.5f);
  }
}

TEST_F(WheelColliderTest, DrivesBrakesAndHoldsItsLine) {
  run(1);
  each([](WheelCollider& wheel) { wheel.setMotorTorque(300); });
  run(3);
  float driven = forwardSpeed();
  EXPECT_GT(driven, 3.0f);
  EXPECT_LT(std::abs(body->velocity().x), 0.05f) << "a straight push must not drift sideways";
  for (WheelCollider* wheel : wheels) {
    EXPECT_NEAR(wheel->spin() * kRadius, driven, 0.5f) << "wheels roll with the ground";
  }
  each([](WheelCollider& wheel) {
    wheel.setMotorTorque(0);
    wheel.setBrakeTorque(8000);
  });
  glm::vec3 from = body->object().position();
  run(3);
  float stopping = glm::distance(body->object().position(), from);
  // A locked tyre grips at most about 1.1 times its load: no shorter stop than that allows.
  float shortest = driven * driven / (2 * WheelCollider::kMaxGrip * kGravityAccel);
  // From 6 m/s at a grip of 1.1 the shortest stop is 36 / (2 × 1.1 × 9.81) = 1.67 m, which accepts
  // 1.5 to 4.17 m. A shorter stop means more force than the tyres can pass on, a longer one brakes
  // that hardly bite.
  EXPECT_GT(stopping, shortest * 0.9f);
  EXPECT_LT(stopping, shortest * 2.5f);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
}

TEST_F(WheelColliderTest, SteeredWheelsTurnTheBodyTheWayTheyPoint) {
  run(1);
  each([](WheelCollider& wheel) { wheel.setMotorTorque(150); });
  wheels[0]->setSteerAngle(20);
  wheels[1]->setSteerAngle(20);
  run(4);
  float yaw = body->object().eulerAngles().y;
  EXPECT_GT(yaw, 20.0f);
  // A left turn would read as a negative yaw or, if angles wrap at 360, as one above 180, so the
  // two limits together reject it.
  EXPECT_LT(yaw, 180.0f) << "positive steer turns right";
}

// The controller of a car hands over infinite stiffness, curve values in the thousands and, when
// its slip sums to zero, not-a-number: none of it may reach the body.
TEST_F(WheelColliderTest, ExtremeValuesNeverReachTheBody) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float stiffness;
    float curveValue;
    float torque;
  };
  const Case cases[] = {
      {inf, 5000, 400}, {nan, 7500, 400}, {0, 1e9f, nan}, {-inf, -5000, inf}, {1e30f, nan, -inf}};
  run(1);
  // The cases run one after another on the same cart, so a bad value kept from one case can also
  // show in the next.
  for (const Case& c : cases) {
    each([&](WheelCollider& wheel) {
      WheelFrictionCurve curve{2, c.curveValue, 20, c.curveValue, c.stiffness};
      wheel.setForwardFriction(curve);
      wheel.setSidewaysFriction(curve);
      wheel.setMotorTorque(c.torque);
      wheel.setSteerAngle(c.torque);
      wheel.setBrakeTorque(c.torque);
    });
    run(1);
    glm::vec3 position = body->object().position();
    glm::vec3 velocity = body->velocity();
    // One infinite or not-a-number component spoils the whole sum, so a single check covers all
    // three axes.
    ASSERT_TRUE(std::isfinite(position.x + position.y + position.z)) << c.stiffness;
    ASSERT_TRUE(std::isfinite(velocity.x + velocity.y + velocity.z)) << c.stiffness;
    EXPECT_LT(glm::length(velocity), 60.0f);
    for (WheelCollider* wheel : wheels) {
      ASSERT_TRUE(std::isfinite(wheel->rpm()));
    }
  }
}

// Between the bounds grip is half the stiffness: 1 gives 0.5 and 2 gives 1.0, while 300 would give
// 150 and is held at 1.1. Comparisons with not-a-number are false, so a plain clamp could let it
// through; it has to land on the lower bound.
TEST(WheelGrip, StiffnessIsBoundedOnBothSides) {
  const struct {
    float stiffness;
    float grip;
  } cases[] = {{0, 0.15f},
               {1, 0.5f},
               {2, 1.0f},
               {300, 1.1f},
               {std::numeric_limits<float>::infinity(), 1.1f},
               {-std::numeric_limits<float>::infinity(), 0.15f},
               {std::numeric_limits<float>::quiet_NaN(), 0.15f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(gripFromStiffness(c.stiffness), c.grip) << c.stiffness;
  }
}

}  // namespace
}  // namespace engine::testing
