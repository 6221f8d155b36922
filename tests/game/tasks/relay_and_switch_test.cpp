// The relay and the multi-car switch in a running level: who drives, what the clock holds after
// each hand-over, what happens to the car left behind, and a hand-over to a car that is not there.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/level/level_fixture.h"
#include "game/tasks/relay.h"
#include "game/tasks/switch_car.h"

namespace game {
namespace {

// Builds relays and standing cars inside a running level. The helpers use the world and manager
// that loadLevel sets up, so a test loads its level first.
class RelayTest : public testing_support::LevelTest {
 protected:
  // A standing car of the level, frozen as the scene leaves it.
  engine::Object& standingCar(float x) {
    engine::Object& car = world->create("StandingCar");
    car.setPosition({x, 0, 0});
    auto& body = car.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setKinematic(true);
    car.add<testing_support::StubCar>();
    return car;
  }

  // Entry 0 of the car list stays empty and stands for the car the player already drives, so
  // standing cars begin at index 1. Timers share those indices: {30, 20} with one standing car
  // means 30 s to start and 20 s added on the hand-over to car 1.
  TimeTrail& addRelay(std::vector<int> timers, int standing) {
    auto& relay = world->create("TimeTrail").add<TimeTrail>();
    relay.cars.emplace_back();  // the spawned car
    for (int i = 0; i < standing; ++i) {
      relay.cars.emplace_back(&standingCar(10.0f * static_cast<float>(i + 1)));
    }
    relay.timers = std::move(timers);
    manager().tt = &relay.object();
    return relay;
  }

  engine::Object& drivenObject() { return manager().myCarRigidbody->object(); }
};

TEST_F(RelayTest, TheFirstCarStartsWithTheFirstTimerNotTheDefault) {
  loadLevel({{50, true, ""}});
  touch();
  manager().isTimetrial = true;
  addRelay({45, 20}, 1);
  run(0.1);
  EXPECT_EQ(manager().maxTimeInSeconds, 45);
  // One second of slack, since the clock may already have ticked during the 0.1 s run.
  EXPECT_GE(manager().timeRemaining, 44);
}

TEST_F(RelayTest, AStationReachedAtRestHandsOverAddsTheBonusAndRetiresTheOldCar) {
  loadLevel({{20, true, ""}, {200, true, ""}});
  touch();
  manager().isTimetrial = true;
  manager().allParkings[0]->reportsParked = true;
  TimeTrail& relay = addRelay({30, 20}, 1);
  run(0.1);
  engine::Object& first = drivenObject();
  engine::Object& second = *relay.cars[1];
  // Rolling through the station hands nothing over; stopping in it does.
  driveTo(20, 8, false);
  EXPECT_EQ(&drivenObject(), &first);
  driveTo(21, 8, true);
  ASSERT_TRUE(runUntil([&] { return &drivenObject() == &second; }, 2));
  // The hand-over sets the budget to the time left plus 20, so subtracting 20 recovers the time
  // left. With 26 s left the budget would be 46. The result must lie below the 30 s the relay
  // began with.
  const int left = manager().maxTimeInSeconds - 20;
  EXPECT_GT(left, 20);  // the time that was left carries over...
  EXPECT_LT(left, 30);  // ...and the bonus is added to it
  EXPECT_FALSE(second.get<engine::RigidBody>()->isKinematic());
  EXPECT_TRUE(first.get<engine::RigidBody>()->isKinematic());
  // 1.8 s and then 0.4 s more fall on either side of the 2 s mark, with room for the frame in
  // which the hand-over was noticed.
  run(1.8);
  EXPECT_TRUE(first.activeSelf()) << "the old car stays in view for 2 s";
  run(0.4);
  EXPECT_FALSE(first.activeSelf());
}

TEST_F(RelayTest, SevenSecondsLeftAndABonusOfTwentyLeaveTwentySeven) {
  loadLevel({{500, true, ""}});
  touch();
  manager().isTimetrial = true;
  TimeTrail& relay = addRelay({10, 20}, 1);
  ASSERT_TRUE(runUntil([&] { return manager().timeRemaining == 7; }, 5));
  // Calling the hand-over directly, with no station involved, fixes the moment: 7 s left plus
  // timers[1] of 20 gives 27.
  relay.carchanging(1);
  EXPECT_EQ(manager().maxTimeInSeconds, 27);
}

TEST_F(RelayTest, AHandOverToAMissingCarLeavesThePlayerInTheCurrentCar) {
  loadLevel({{500, true, ""}});
  touch();
  manager().isTimetrial = true;
  TimeTrail& relay = addRelay({30, 20}, 1);
  run(0.1);
  engine::Object& driven = drivenObject();
  const int budget = manager().maxTimeInSeconds;
  // The list holds two entries, so 2 is one past its end and -1 lies before its start.
  relay.carchanging(2);
  relay.carchanging(-1);
  // Longer than the 2 s after which a left car disappears, so a retirement started by mistake
  // would show in the checks below.
  run(2.5);
  EXPECT_EQ(&drivenObject(), &driven);
  EXPECT_FALSE(driven.get<engine::RigidBody>()->isKinematic());
  EXPECT_TRUE(driven.activeSelf());
  EXPECT_EQ(manager().maxTimeInSeconds, budget);
}

TEST_F(RelayTest, MultiCarParkingDrivesEachCarInTurnAndKeepsTheLastOne) {
  loadLevel({{500, true, ""}});
  touch();
  auto& switcher = world->create("SwitchCar").add<SwitchCar>();
  std::vector<engine::Object*> cars;
  for (int i = 0; i < 3; ++i) {
    cars.push_back(&standingCar(5.0f * static_cast<float>(i + 1)));
    // Unlike the relay's list, this one has no empty entry for the spawned car: index 0 is already
    // a standing car.
    switcher.cars.emplace_back(cars.back());
  }
  run(0.1);
  // True only if the car at `index` is the one free to move, the others are frozen, and the
  // manager drives that same car. A switch that forgot to freeze the previous car fails here.
  auto driving = [&](int index) {
    for (int i = 0; i < 3; ++i) {
      const bool kinematic =
          cars[static_cast<std::size_t>(i)]->get<engine::RigidBody>()->isKinematic();
      if (kinematic == (i == index)) {
        return false;
      }
    }
    return &drivenObject() == cars[static_cast<std::size_t>(index)];
  };
  EXPECT_TRUE(driving(0)) << "the first car drives first";
  switcher.Switch();
  EXPECT_TRUE(driving(1));
  switcher.Switch();
  EXPECT_TRUE(driving(2));
  switcher.Switch();
  EXPECT_TRUE(driving(2)) << "past the last car the player keeps the one driven last";
}

}  // namespace
}  // namespace game
