// Traffic sees a player's car by the size of its body, from the car as a level builds it: the
// default car as the car-sized room it always had, the garage's coach as long and wide as it
// is, turned or leaning as it stands; and a towed thing by its solid boxes, not its hitch's
// trigger.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "game/traffic/vehicle_footprint.h"
#include "game/vehicle/vehicle_fixture.h"

namespace game::traffic {
namespace {

constexpr float kNear = 0.02f;  // m

class VehicleFootprint : public testing_support::VehicleTest {};

TEST_F(VehicleFootprint, TheDefaultCarKeepsACarsRoomAndTheCoachGetsItsOwn) {
  struct Case {
    const char* car;
    float heading;         // degrees it stands turned
    float halfLength;      // m, of its body
    float halfWidth;       // m
    float obstacleLength;  // m of the middle line either side
    float obstacleRoom;    // m kept from it
  };
  const Case cases[] = {
      {"Ford_Mustang", 30, 2.39f, 0.96f, Obstacle::kCarHalfLength, Obstacle::kCarRoom},
      {"Coach_Liner", 120, 4.3f, 1.15f, 3.9f, 1.75f},
  };
  for (const Case& c : cases) {
    spawn(c.car, {20, 0.55f, -10});
    car->object().setEulerAngles({0, c.heading, 0});
    run(0.1);
    const auto footprint = footprintOf(car->object());
    ASSERT_TRUE(footprint) << c.car;
    EXPECT_NEAR(footprint->halfLength, c.halfLength, kNear) << c.car;
    EXPECT_NEAR(footprint->halfWidth, c.halfWidth, kNear) << c.car;
    const Obstacle o = obstacleOf(car->object(), footprint);
    EXPECT_NEAR(o.halfLength, c.obstacleLength, kNear) << c.car;
    EXPECT_NEAR(o.radius, c.obstacleRoom, kNear) << c.car;
    EXPECT_LT(glm::distance(o.position, map::ground(car->object().position())), kNear) << c.car;
    EXPECT_LT(glm::distance(o.axis, map::ground(car->object().forward())), kNear) << c.car;
    // Leaning on its springs or standing on a slope it takes the same room.
    car->object().setEulerAngles({8, c.heading, -5});
    const auto leaning = footprintOf(car->object());
    ASSERT_TRUE(leaning) << c.car;
    EXPECT_NEAR(leaning->halfLength, c.halfLength, kNear) << c.car;
    EXPECT_NEAR(leaning->halfWidth, c.halfWidth, kNear) << c.car;
    EXPECT_LT(glm::length(leaning->middle), kNear * 0.1f) << c.car;
    world.destroy(&car->object());
    run(0.02);
  }
}

TEST_F(VehicleFootprint, ATrailerIsItsSolidBoxesWithoutItsHitch) {
  engine::Object& trailer = world.create("Trailer");
  trailer.setPosition({5, 0, 5});
  engine::Object& shell = world.create("Shell", &trailer);
  shell.local().position = {0, 0.55f, -1.0f};
  shell.add<engine::BoxCollider>().setSize({1.6f, 0.45f, 2.4f});
  engine::Object& hitch = world.create("Hitch", &trailer);
  hitch.local().position = {0, 0.8f, 3.0f};
  auto& trigger = hitch.add<engine::BoxCollider>();
  trigger.setSize({2.2f, 1.6f, 1.6f});
  trigger.setTrigger(true);
  const auto footprint = footprintOf(trailer);
  ASSERT_TRUE(footprint);
  EXPECT_NEAR(footprint->halfLength, 1.2f, kNear);
  EXPECT_NEAR(footprint->halfWidth, 0.8f, kNear);
  EXPECT_NEAR(footprint->middle.y, -1.0f, kNear);
  // Car-sized: the room of a car, round the box's middle.
  const Obstacle o = obstacleOf(trailer, footprint);
  EXPECT_LT(glm::distance(o.position, glm::vec2(5, 4)), kNear);
  EXPECT_FLOAT_EQ(o.halfLength, Obstacle::kCarHalfLength);
  EXPECT_FALSE(footprintOf(hitch));
}

}  // namespace
}  // namespace game::traffic
