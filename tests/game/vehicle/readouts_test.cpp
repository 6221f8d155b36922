// The car's read-out for scenes that carry one, and the orbit camera that keeps the car in
// sight.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/game_fixture.h"
#include "game/hud/rotated_image.h"
#include "game/hud/vehicle_gui.h"
#include "game/vehicle/orbit.h"
#include "game/vehicle/vehicle_control.h"

namespace game::testing_support {
namespace {

// Runs a bare world on a simulated clock: a test sets component fields, calls frame() and reads
// back what the components wrote.
class ReadoutsTest : public GameTest {
 protected:
  // The clock moves first and by the same step, so code that reads the time during the frame sees
  // the new value.
  void frame() {
    clock.advance(kFrame);
    world.frame(kFrame);
  }

  static constexpr double kFrame = 0.02;
  // World is built from references to the three members above it, so they must stay declared
  // before it; it is then also destroyed first.
  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
};

TEST_F(ReadoutsTest, TheGearReadsItsNumberForwardRBackwardAndNAtRest) {
  engine::Object& car = world.create("Car");
  auto& control = car.add<VehicleControl>();  // no wheels: it only holds the numbers
  auto& gui = car.add<VehicleGUI>();
  auto& gear = world.create("Gear").add<engine::UiText>();
  auto& speed = world.create("Speed").add<engine::UiText>();
  auto& needle = world.create("Needle").add<RotatedImage>();
  auto& bar = world.create("Bar").add<engine::UiImage>();
  gui.GearText = &gear;
  gui.speedText = &speed;
  gui.tachometerNeedle = &needle;
  gui.barShiftGUI = &bar;
  const struct {
    int gear;
    float speed;
    const char* text;
    glm::vec4 colour;
  } cases[] = {
      {3, 40.7f, "3", {0, 1, 0, 1}},  // moving forward
      {0, 12, "R", {1, 0, 0, 1}},     // moving in reverse
      {2, 0.5f, "N", {1, 1, 1, 1}},   // at rest, whatever the gear
      {0, 1, "N", {1, 1, 1, 1}},
  };
  // A speed of exactly 1 still reads N, so gear 0 shows R only above that.
  for (const auto& c : cases) {
    control.currentGear = c.gear;
    control.speed = c.speed;
    frame();
    EXPECT_EQ(gear.text, c.text) << "gear " << c.gear << " speed " << c.speed;
    EXPECT_EQ(gear.color, c.colour) << "gear " << c.gear << " speed " << c.speed;
    // The fraction is dropped, not rounded: 40.7 reads 40 and 0.5 reads 0.
    EXPECT_EQ(speed.text, std::to_string(static_cast<int>(c.speed)));
  }
  // The first 3000 rpm turn the needle 150 degrees, 0.05 per rpm. At that rate 6000 rpm would
  // reach 125, but 90 is expected.
  const struct { float rpm, angle; } needles[] = {{0, -175}, {3000, -25}, {6000, 90}};
  for (const auto& n : needles) {
    control.motorRPM = n.rpm;
    frame();
    EXPECT_FLOAT_EQ(gui.thisAngle, n.angle) << n.rpm << " rpm";
    EXPECT_FLOAT_EQ(needle.degrees, n.angle);
  }
  // The bar fills by hundredths: 40 / 100 = 0.4.
  control.powerShift = 40;
  frame();
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.4f);
}

TEST_F(ReadoutsTest, TheOrbitCameraSwingsRoundTheCarAndAWallPullsItIn) {
  world.addSystem<engine::PhysicsSystem>();
  engine::Object& car = world.create("Car");
  car.setTag(Orbit::kPlayerTag);
  // There is no ground here, so a body under gravity would fall away from the origin, from which
  // all the expected eye positions are measured.
  car.add<engine::RigidBody>().setKinematic(true);
  car.add<engine::BoxCollider>().setSize({1.8f, 1.4f, 4});
  engine::Object& eye = world.create("Orbit camera");
  auto& orbit = eye.add<Orbit>();
  frame();
  ASSERT_EQ(orbit.player.get(), &car);
  orbit.Step(true, 0, 0);
  EXPECT_LT(glm::distance(eye.position(), glm::vec3(0, 0, -5)), 1e-3f) << "behind, at 5 m";
  // A quarter turn of yaw: x grows by axis * 120 * 5 * 0.02 = 12 degrees per unit of axis.
  orbit.Step(true, 7.5f, 0);
  // 7.5 * 12 = 90 degrees, which takes the eye from -z round to -x at the same 5 m.
  EXPECT_NEAR(orbit.x, 90, 1e-3f);
  EXPECT_LT(glm::distance(eye.position(), glm::vec3(-5, 0, 0)), 1e-3f) << "to the left";

  engine::Object& wall = world.create("Wall");
  wall.setPosition({-3, 0, 0});
  wall.add<engine::BoxCollider>().setSize({0.2f, 4, 4});
  frame();
  orbit.Step(false, 0, 0);
  // The wall is 0.2 m thick about x = -3, so its near face is at -2.9. The car's own box ends at
  // -0.9 and does not stop the eye.
  EXPECT_NEAR(eye.position().x, -2.9f, 1e-2f) << "in front of the wall, facing the car";
}

}  // namespace
}  // namespace game::testing_support
