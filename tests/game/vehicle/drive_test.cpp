// The default car driven as a player drives it on a fresh install: pull away, stop, reverse and
// turn, with the figures a player feels held to bounds in one table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/drive_figures.h"

namespace game::testing_support {
namespace {

constexpr float kMetresPerSecondPerMph = 1.0f / (2.7f * 1.3f);

class DriveTest : public DriveFiguresTest {
 protected:
  // Flat out for `seconds`; the highest mph seen.
  float topSpeedRun(double seconds) {
    // Keeps the peak, so speed lost late in the run does not lower the result.
    float top = 0;
    run(seconds, [&] {
      pedals(kForwardPedal, 0);
      top = std::max(top, mph());
      return true;
    });
    return top;
  }
};

TEST_F(DriveTest, DefaultCarDrivesBrakesReversesAndTurns) {
  spawn("Ford_Mustang");
  run(kSettle);
  const PullAway f = pullAwayStopAndReverse();
  // The manoeuvre before ends with the car still backing away on the brake pedal, so it must be
  // brought to rest before the circle is driven.
  standStill();
  // The radius is mean speed over mean yaw rate once the circle has settled: 4.5 m/s at 0.9 rad/s
  // gives 5 m.
  const float radius = circleRadius(10);
  expectWithin("Ford_Mustang", {
                                   {"creep at rest over 10 s (m)", f.creep, 0, 0.01},
                                   {"0 to 30 mph (s)", f.toThirty, 3, 6},
                                   {"stop from 30 mph (m)", f.stopping, 0.5, 10},
                                   {"reverse top speed (mph)", f.reverseMph, 3, 15},
                                   {"reverse distance in 6 s (m)", f.backed, 3, 60},
                                   {"turning radius at 10 mph (m)", radius, 2, 8},
                               });
}

TEST_F(DriveTest, FullLockAtTopSpeedNeverRollsTheCar) {
  spawn("Ford_Mustang");
  run(kSettle);
  float top = topSpeedRun(25);
  EXPECT_GT(top, 35.0f);
  EXPECT_LT(top, 60.0f);
  // The y of the car's up vector is the cosine of its tilt: 1 is upright, 0.8 about 37 degrees, 0
  // on its side. The lowest value over both locks is kept.
  float lowestUp = 1;
  // The second lock follows the first without a pause, so the car is also thrown from one full
  // lock straight to the other.
  for (float lock : {1.0f, -1.0f}) {
    car->steerAmount = lock;
    run(5, [&] {
      pedals(kForwardPedal, 0);
      lowestUp = std::min(lowestUp, car->object().up().y);
      return true;
    });
  }
  EXPECT_GT(lowestUp, 0.8f) << "the car tipped over";
  glm::vec3 velocity = body().velocity();
  // One sum covers all three components, since a NaN or infinity in any of them leaves it
  // non-finite. The tilt check alone would miss a NaN, because std::min keeps the old value then.
  EXPECT_TRUE(std::isfinite(velocity.x + velocity.y + velocity.z));
}

// A fence of a centimetre and a facade of bare triangles, each met head-on at full speed.
TEST_F(DriveTest, ThinWallsStopTheCarAtTopSpeed) {
  spawn("Ford_Mustang");
  run(kSettle);
  // Taken once, after settling, so distances stay measured along the original line even if the car
  // veers later.
  const glm::vec3 ahead = car->object().forward();
  const glm::vec3 side = car->object().right();
  const float runUp = 70;  // m: enough to reach top speed from rest
  glm::vec3 fenceAt = position() + ahead * runUp;
  engine::Object& fence = world.create("fence");
  fence.setPosition(fenceAt + glm::vec3(0, 1.5f, 0));
  fence.setRotation(car->object().rotation());
  fence.add<engine::BoxCollider>().setSize({12, 3, 0.01f});
  glm::vec3 facadeAt = fenceAt + ahead * runUp;
  auto corner = [&](float across, float up) {
    return facadeAt + side * across + glm::vec3(0, up, 0);
  };
  // Each of the two triangles is listed in both windings, so the facade has a face towards either
  // side.
  world.create("facade").add<engine::MeshCollider>().setMesh(
      {corner(-6, 0), corner(6, 0), corner(6, 3), corner(-6, 3)},
      {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});

  const struct {
    const char* name;
    glm::vec3 at;
    engine::Object* clearAfter;  // taken away once met, so the car can reach the next wall
  } walls[] = {{"fence", fenceAt, &fence}, {"facade", facadeAt, nullptr}};
  // The fence must come first: it stands between the car and the facade, and its removal opens the
  // second run-up of 70 m.
  for (const auto& wall : walls) {
    float furthest = -runUp;
    float impactMph = 0;
    run(14, [&] {
      pedals(kForwardPedal, 0);
      float along = glm::dot(position() - wall.at, ahead);
      // Zero marks the speed as not yet taken. It is read once, with the origin within 4 m of the
      // wall; the body reaches about 2.4 m ahead of it, so the nose has not touched yet.
      if (along > -4 && impactMph == 0) {
        impactMph = mph();
      }
      furthest = std::max(furthest, along);
      return true;
    });
    EXPECT_GT(impactMph, 38.0f) << wall.name << " was met short of top speed";
    EXPECT_LT(furthest, 0.0f) << "the car's origin passed the " << wall.name;
    if (wall.clearAfter != nullptr) {
      world.destroy(wall.clearAfter);
    }
  }
}

TEST_F(DriveTest, EveryKnownModelStandsOnFourWheels) {
  std::vector<std::string> names = knownCarModels();
  std::vector<VehicleControl*> cars;
  for (std::size_t i = 0; i < names.size(); ++i) {
    cars.push_back(&spawn(names[i], {6.0f * static_cast<float>(i), 0.55f, 0}));
  }
  run(kSettle);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    ASSERT_EQ(cars[i]->wheels.size(), 4u) << names[i];
    for (const WheelComponent& wheel : cars[i]->wheels) {
      EXPECT_TRUE(wheel.collider && wheel.collider->isGrounded()) << names[i];
    }
    // Within about 8 degrees of upright.
    EXPECT_GT(cars[i]->object().up().y, 0.99f) << names[i];
    EXPECT_LT(cars[i]->speed, 0.05f) << names[i];
  }
}

}  // namespace
}  // namespace game::testing_support
