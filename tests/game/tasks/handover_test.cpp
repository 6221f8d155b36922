// Handing the drive from one standing car to the next, in the relay and in multi-car parking: a
// hand-over to a car the level does not have leaves the player in the car they are driving.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/level_fixture.h"
#include "game/tasks/relay.h"
#include "game/tasks/switch_car.h"

namespace game {
namespace {

class HandOverTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    loadLevel({{100, false, ""}, {200, false, ""}});
    touch();
  }

  // A standing relay car beside the road, as the level scenes place them.
  engine::Object& standingCar(const std::string& name, float z) {
    engine::World::BuildScope scope(*world);
    engine::Object& car = world->create(name);
    car.setPosition({6, 0, z});
    auto& body = car.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setKinematic(true);
    car.add<testing_support::StubCar>();
    return car;
  }

  engine::Object* driven() {
    return manager().myCarRigidbody ? &manager().myCarRigidbody->object() : nullptr;
  }
};

TEST_F(HandOverTest, TheRelayHandsOverOnlyToCarsItHas) {
  engine::Object& player = carBody().object();
  engine::Object& second = standingCar("Second", 50);
  engine::Object& holder = world->create("Relay");
  auto& relay = holder.add<TimeTrail>();
  relay.cars = {engine::Ref<engine::Object>(), &second};
  relay.timers = {60, 20};
  run(kFrame * 2);
  ASSERT_EQ(driven(), &player);

  for (const char* missing : {"2", "7", "-1"}) {
    holder.sendMessage("carchanging", missing);
    run(kFrame);
    EXPECT_EQ(driven(), &player) << missing;
    EXPECT_FALSE(player.get<engine::RigidBody>()->isKinematic()) << missing;
    EXPECT_TRUE(player.activeSelf()) << missing;
  }
  holder.sendMessage("carchanging", "1");
  run(kFrame);
  EXPECT_EQ(driven(), &second);
  EXPECT_FALSE(second.get<engine::RigidBody>()->isKinematic());
  EXPECT_TRUE(player.get<engine::RigidBody>()->isKinematic());
  run(TimeTrail::kDisappearSeconds + 0.1);
  EXPECT_FALSE(player.activeSelf()) << "the car that handed over goes after its moment";
}

TEST_F(HandOverTest, MultiCarParkingPastTheLastCarKeepsTheCarDrivenLast) {
  engine::Object& first = standingCar("First", 30);
  engine::Object& second = standingCar("Second", 40);
  engine::Object& holder = world->create("Switcher");
  auto& switcher = holder.add<SwitchCar>();
  switcher.cars = {&first, &second};
  run(kFrame * 2);
  ASSERT_EQ(driven(), &first) << "the first switch, at the start, gives the first car";
  switcher.Switch();
  ASSERT_EQ(driven(), &second);
  switcher.Switch();
  switcher.Switch();
  EXPECT_EQ(driven(), &second);
  EXPECT_EQ(switcher.counter, 1);
  EXPECT_FALSE(second.get<engine::RigidBody>()->isKinematic());
  EXPECT_TRUE(first.get<engine::RigidBody>()->isKinematic());
}

}  // namespace
}  // namespace game
