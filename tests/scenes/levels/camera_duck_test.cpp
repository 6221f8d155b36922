// The level's camera helpers through the real physics: a minibus (a type the chase table leaves
// to the duck) with a coach-sized body drives under a roof low enough
// that its normal chase camera would touch it, and the view ducks there and comes back once the
// roof is behind the camera; kerbside buildings and a high bridge leave it alone; an ordinary car
// keeps its own framing; a wall across the camera's path holds the chase table while it touches.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/game_fixture.h"
#include "game/garage/car_catalogue.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/car_cameras.h"
#include "scenes/levels/level_build.h"
#include "scenes/props/camera_helpers.h"

namespace scenes::levels {
namespace {

using game::CarCameras;

constexpr double kStep = 0.02;   // s: one physics step a frame
constexpr float kSpeed = 10.0f;  // m/s along +z
constexpr float kEnd = 160.0f;   // m driven

// Counts every trigger that reaches the car: the helpers' volumes must never be among them,
// since the car's own controller answers any trigger it meets.
class TriggerCount : public engine::Component {
 public:
  int entered = 0;
  void onTriggerEnter(engine::Collider&) override { ++entered; }
};

struct Block {
  const char* tag;
  glm::vec3 centre, size;
};

struct Drive {
  float minDistance = 1e9f, maxDistance = 0, minHeight = 1e9f;
  float lowestCamera = 1e9f;  // m over the road
  float highestCamera = 0;
  int mostObstructors = 0;
  bool held = false;  // the chase table was suspended at some step
  bool heldAtEnd = false;
  float endDistance = 0, endHeight = 0, endPitch = 0;
  int carTriggers = 0;
};

class CameraDuckDrive : public game::testing_support::GameTest {
 protected:
  CameraDuckDrive() {
    catalogue.Awake();
    for (const auto& [name, type] :
         {std::pair{"Test_Minibus", "NEW_MINI_BUS"}, {"Ford_Mustang", "CAR"}}) {
      game::DynamicCarProperties car;
      car.CarName = name;
      car.CarType = type;
      catalogue.SortedDynamicCars.push_back(car);
    }
  }

  // Drives the named car from z = 0 to kEnd past `blocks`, sampling the rig at every step.
  Drive drive(const char* carName, const std::vector<Block>& blocks, float sampleFrom = 0) {
    game::ZelGameConstants::CurrentCar.write(carName);
    engine::SceneRegistry registry;
    registry.add("Level", [&](engine::Scene& scene) {
      buildCamera(scene);
      engine::Object& car = scene.create("PlayerCar");
      car.add<engine::RigidBody>().setKinematic(true);
      car.add<TriggerCount>();
      engine::Object& shell = scene.create("Body", &car);
      shell.setTag("Car");
      shell.local().position = {0, 1.6f, 0};
      shell.add<engine::BoxCollider>().setSize({2.3f, 3.15f, 8.6f});  // the coach's body
      for (const Block& block : blocks) {
        engine::Object& solid = scene.create(block.tag);
        solid.setTag(block.tag);
        solid.setPosition(block.centre);
        solid.add<engine::BoxCollider>().setSize(block.size);
      }
    });
    engine::World world(clock, random, registry);
    world.addSystem<engine::PhysicsSystem>();
    world.loadScene("Level");
    world.settle();
    engine::Object& car = *world.find("PlayerCar");
    auto& rig = *world.findComponent<CarCameras>();
    rig.target = &car;  // in a level the rig finds the car's controller; this car has none
    Drive seen;
    for (float z = 0; z < kEnd; z += kSpeed * static_cast<float>(kStep)) {
      car.setPosition({0, 0, z});
      clock.advance(kStep);
      world.frame(kStep);
      if (z < sampleFrom) {
        continue;
      }
      seen.minDistance = std::min(seen.minDistance, rig.distance);
      seen.maxDistance = std::max(seen.maxDistance, rig.distance);
      seen.minHeight = std::min(seen.minHeight, rig.height);
      seen.lowestCamera = std::min(seen.lowestCamera, rig.object().position().y);
      seen.highestCamera = std::max(seen.highestCamera, rig.object().position().y);
      seen.mostObstructors =
          std::max(seen.mostObstructors, world.findComponent<props::CameraDuck>()->obstructors);
      seen.held = seen.held || rig.stopCameraUpdate;
    }
    for (int i = 0; i < 100; ++i) {  // standing still at the end, clear of everything
      clock.advance(kStep);
      world.frame(kStep);
    }
    seen.endDistance = rig.distance;
    seen.endHeight = rig.height;
    seen.endPitch = rig.pitchAngle;
    seen.heldAtEnd = rig.stopCameraUpdate;
    seen.carTriggers = car.get<TriggerCount>()->entered;
    return seen;
  }

  engine::SimulatedClock clock{0};
  engine::Random random{1};
  game::CarDynamicData catalogue;
};

// A tunnel's roof at 7.5 m over the road, 40 m long, from z = 40.
const Block kLowRoof{"Obstacle", {0, 8, 60}, {14, 1, 40}};

TEST_F(CameraDuckDrive, MinibusDucksUnderALowRoofAndComesBackOnceItIsBehindTheCamera) {
  const props::CameraDuck norms;
  const Drive seen = drive("Test_Minibus", {kLowRoof}, 10);
  EXPECT_GE(seen.mostObstructors, 1) << "the duck's volume never met the roof";
  EXPECT_FLOAT_EQ(seen.minDistance, norms.duckDistance);
  EXPECT_NEAR(seen.minHeight, norms.duckHeight, 0.3f);
  EXPECT_LT(seen.lowestCamera, 4.0f) << "the drawn camera never came down under the roof";
  EXPECT_NEAR(seen.maxDistance, norms.normDistance, 0.01f);
  EXPECT_NEAR(seen.endDistance, norms.normDistance, 0.01f) << "no way back to the normal view";
  EXPECT_NEAR(seen.endHeight, norms.normHeight, 0.3f);
  EXPECT_NEAR(seen.endPitch, norms.normPitch, 0.5f);
  EXPECT_EQ(seen.carTriggers, 0) << "a helper's volume touched the car";
}

TEST_F(CameraDuckDrive, MinibusKeepsItsViewBesideKerbsideBuildingsAndUnderAHighBridge) {
  const props::CameraDuck norms;
  struct Case {
    const char* name;
    std::vector<Block> blocks;
  };
  const Case cases[] = {
      // Fronts 6 m either side of the lane's middle, as the town's stand behind their pavements.
      {"buildings",
       {{"Obstacle", {-11, 10, 80}, {10, 20, 120}}, {"Obstacle", {11, 10, 80}, {10, 20, 120}}}},
      {"bridge", {{"Obstacle", {0, 10, 60}, {30, 2, 12}}}},  // its underside 9 m up
  };
  for (const Case& c : cases) {
    const Drive seen = drive("Test_Minibus", c.blocks, 10);
    EXPECT_EQ(seen.mostObstructors, 0) << c.name;
    EXPECT_NEAR(seen.minDistance, norms.normDistance, 0.01f) << c.name;
    EXPECT_NEAR(seen.minHeight, norms.normHeight, 0.01f) << c.name;
  }
}

TEST_F(CameraDuckDrive, AnOrdinaryCarKeepsTheRigsOwnFramingUnderTheRoof) {
  const Drive seen = drive("Ford_Mustang", {kLowRoof}, 35);  // once the camera has settled
  EXPECT_GE(seen.mostObstructors, 1) << "the roof was met, but must not show";
  EXPECT_FLOAT_EQ(seen.minDistance, 5.7f);
  EXPECT_FLOAT_EQ(seen.maxDistance, 5.7f);
  EXPECT_FLOAT_EQ(seen.minHeight, 1.3f);
  EXPECT_FLOAT_EQ(seen.endPitch, -0.5f);
  // The duck's steps toward its own heights, which the table undoes, never reach the picture.
  EXPECT_NEAR(seen.lowestCamera, 1.3f, 0.005f);
  EXPECT_NEAR(seen.highestCamera, 1.3f, 0.005f);
}

TEST_F(CameraDuckDrive, AWallTheCameraPassesThroughHoldsTheChaseTableOnlyWhileItTouches) {
  // A beam across the road over the coach's roof, where its camera passes at 6.5 m.
  const Drive seen = drive("Test_Minibus", {{"wall", {0, 6.5f, 60}, {14, 2, 2}}}, 10);
  EXPECT_TRUE(seen.held) << "the camera's ball never met the wall";
  EXPECT_FALSE(seen.heldAtEnd) << "still held once the wall is behind";
  EXPECT_EQ(seen.mostObstructors, 0) << "a wall is no obstacle to duck under";
  EXPECT_EQ(seen.carTriggers, 0);
}

}  // namespace
}  // namespace scenes::levels
