// Two cars that meet feel it: each marks the other's tyres as slipping, as a level's cars do,
// where every car hangs under the container of all the cars rather than at the top of the scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "vehicle_fixture.h"

namespace game::testing_support {
namespace {

constexpr float kGap = 12.0f;        // m between the two cars' origins
constexpr double kSettle = 1.0;      // s for both to stand on their wheels
constexpr double kRunSeconds = 6.0;  // long enough to reach the standing car and push it
constexpr const char* kCar = "Ford_Mustang";

TEST_F(VehicleTest, ACarDrivenIntoAnotherUnderTheCarsContainerMakesItSlip) {
  engine::Object& container = world.create("AllCarsContainer");
  VehicleControl& standing = spawn(kCar, {0, 0.55f, kGap});
  VehicleControl& moving = spawn(kCar);
  standing.object().setParent(&container);
  moving.object().setParent(&container);
  run(kSettle);

  float standingSlip = 0;
  float movingSlip = 0;
  run(kRunSeconds, [&] {
    moving.CarAccelForward(kForwardPedal);
    standingSlip = std::max(standingSlip, standing.slip2);
    movingSlip = std::max(movingSlip, moving.slip2);
    return true;
  });
  EXPECT_GT(standingSlip, 0.0f) << "the car that was hit never felt the other car";
  EXPECT_GT(movingSlip, 0.0f) << "the car that hit never felt the car it hit";
}

}  // namespace
}  // namespace game::testing_support
