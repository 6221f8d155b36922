// A barrier arm coming down on a car standing under it holds above the car instead of pressing
// it into the road, and closes once the car has gone.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/rules/task_barriers.h"
#include "game/tasks/arm_guard.h"

namespace game {
namespace {

constexpr double kStep = 0.02;         // s
constexpr float kPivotHeight = 0.95f;  // m, as the level's arms stand
constexpr float kArmLength = 6.0f;     // m across the lanes
constexpr float kRoof = 1.4f;          // m: the car's height

class ArmGuardTest : public ::testing::Test {
 protected:
  ArmGuardTest() {
    world.addSystem<engine::PhysicsSystem>();
    engine::World::BuildScope scope(world);
    engine::Object& ground = world.create("road");
    ground.setPosition({0, -0.5f, 0});
    ground.add<engine::BoxCollider>().setSize({40, 1, 40});
    // The arm: a pivot at the post that turns about z; the bar reaches along -x.
    engine::Object& zone = world.create("Barrier");
    engine::Object& pivot = world.create("Arm", &zone);
    pivot.setPosition({kArmLength / 2, kPivotHeight, 0});
    auto& body = pivot.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& bar = pivot.add<engine::BoxCollider>();
    bar.setCenter({-kArmLength / 2, 0, 0});
    bar.setSize({kArmLength, 0.2f, 0.14f});
    arm = &pivot;
    pivot.add<ArmGuard>().bar = &bar;
    gate = &zone.add<GatePassScript>();
    gate->exitpass = &pivot;
    gate->autoOpen = true;
    // A car of 1.5 t right under the bar.
    engine::Object& shell = world.create("car");
    shell.setTag("Car");
    shell.setPosition({0, kRoof / 2, 0});
    shell.add<engine::BoxCollider>().setSize({1.8f, kRoof, 4.4f});
    shell.add<engine::RigidBody>().setMass(1500);
    car = &shell;
  }

  void run(double seconds) {
    for (double t = 0; t < seconds; t += kStep) {
      clock.advance(kStep);
      world.frame(kStep);
    }
  }

  // Metres above the road of the bar's middle.
  float barHeight() const { return arm->transformPoint({-kArmLength / 2, 0, 0}).y; }

  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  engine::Object* arm = nullptr;
  engine::Object* car = nullptr;
  GatePassScript* gate = nullptr;
};

TEST_F(ArmGuardTest, HoldsAboveACarUnderItAndClosesOnceItHasGone) {
  run(0.1);  // the arm starts closed
  gate->play("Exit_Stoper_Animation");
  run(1.5);
  ASSERT_GT(barHeight(), kPivotHeight + 2.5f) << "the arm is up";
  const float carHeight = car->position().y;
  gate->play("idel");  // the arm comes down, the car still under it
  run(3);
  EXPECT_GT(barHeight(), kRoof) << "the arm holds above the car's roof";
  EXPECT_NEAR(car->position().y, carHeight, 0.05f) << "the car is not pressed into the road";
  world.destroy(car);
  run(1.5);
  EXPECT_NEAR(barHeight(), kPivotHeight, 0.05f) << "with the car gone the arm closes";
}

}  // namespace
}  // namespace game
