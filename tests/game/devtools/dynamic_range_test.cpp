// The traffic-range switch in a running level: keys W and S set the range of the traffic system
// beside it, and the traffic system places no car beyond its range.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/devtools/dynamic_range.h"
#include "game/level/level_fixture.h"
#include "game/map/map_model.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_sim.h"
#include "game/traffic/traffic_system.h"

namespace game::devtools {
namespace {

using engine::Object;

// Loads the town on the first call and shares it between the tests. Traffic systems keep its
// address, so it has to outlive them, which a static does.
const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

class DynamicRangeTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    loadLevel({{300, false, ""}});
    // The player's car on the lane nearest the middle of the town, where the streets are dense.
    glm::vec3 middle{0};
    // Each lane's midpoint adds its share, so the sum is the average of them all.
    for (const auto& lane : town().lanes()) {
      middle +=
          lane.path.pointAt(lane.path.length() / 2) / static_cast<float>(town().lanes().size());
    }
    glm::vec3 nearest = middle;
    float best = std::numeric_limits<float>::max();
    // That average may lie off the streets, so the car goes to the lane midpoint closest to it.
    for (const auto& lane : town().lanes()) {
      const glm::vec3 point = lane.path.pointAt(lane.path.length() / 2);
      if (glm::distance(point, middle) < best) {
        best = glm::distance(point, middle);
        nearest = point;
      }
    }
    carBody().object().setPosition(nearest);
  }

  // A traffic system of 40 cars with `range`, and the switch on its object, after one frame.
  TrafficSystem& traffic(float range) {
    {
      // The holder, its settings and the switch are all in place before this scope closes, and it
      // closes before the first frame runs.
      engine::World::BuildScope scope(*world);
      Object& holder = world->create(TrafficSystem::kObjectName);
      auto& system = holder.add<TrafficSystem>();
      system.map = &town();
      system.cars = 40;
      system.maxSpawnDistance = range;
      system.makeCar = [this](int) -> Object* {
        Object& car = world->create("TrafficCar");
        auto& body = car.add<engine::RigidBody>();
        // A bare kinematic body is enough, as these tests look only at where cars are placed.
        body.setKinematic(true);
        car.add<TrafficCar>().body = &body;
        return &car;
      };
      holder.add<DynamicRange>();
    }
    run(kFrame * 2);
    // Looks the system up by type, so a test that wants a second one must destroy the first
    // beforehand.
    return *world->findComponent<TrafficSystem>();
  }

  // Measures along the ground in x and z, so a difference in height does not count. Without any
  // cars the result is 0, which would pass an upper limit unnoticed.
  float farthestCar(const TrafficSystem& system) {
    const glm::vec3 car = carBody().object().position();
    float farthest = 0;
    for (const auto& agent : system.simulation()->agents()) {
      const glm::vec3 to = agent.position - car;
      farthest = std::max(farthest, glm::length(glm::vec2(to.x, to.z)));
    }
    return farthest;
  }
};

TEST_F(DynamicRangeTest, NoCarIsPlacedBeyondTheRange) {
  // Reads the range from a default-built system, so the test follows that default if it changes.
  TrafficSystem& unlimited = traffic(TrafficSystem().maxSpawnDistance);
  ASSERT_NE(unlimited.simulation(), nullptr);
  // Shows that cars do land beyond the narrow range when allowed to; otherwise the limit checked
  // below would prove nothing.
  EXPECT_GT(farthestCar(unlimited), DynamicRange::kNarrowRange) << "the town reaches farther";
  world->destroy(&unlimited.object());
  run(kFrame);

  TrafficSystem& narrow = traffic(DynamicRange::kNarrowRange);
  ASSERT_NE(narrow.simulation(), nullptr);
  EXPECT_GT(narrow.simulation()->agents().size(), 0u);
  EXPECT_LE(farthestCar(narrow), DynamicRange::kNarrowRange);
}

TEST_F(DynamicRangeTest, KeysWAndSWidenAndNarrowTheRangeOfTheTrafficBesideIt) {
  TrafficSystem& system = traffic(TrafficSystem().maxSpawnDistance);
  auto* range = system.object().get<DynamicRange>();
  ASSERT_NE(range, nullptr);
  // Nothing in the fixture sets tst: the switch has found the traffic system on its own object.
  EXPECT_EQ(range->tst.get(), &system);
  // step takes the state of W first and S second, so no key events are needed: S alone sets 80, W
  // alone 180.
  range->step(false, true);
  EXPECT_EQ(system.maxSpawnDistance, 80.0f);
  range->step(false, false);
  EXPECT_EQ(system.maxSpawnDistance, 80.0f) << "no key, no change";
  range->step(true, false);
  EXPECT_EQ(system.maxSpawnDistance, 180.0f);
}

}  // namespace
}  // namespace game::devtools
