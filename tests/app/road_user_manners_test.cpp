// The lawful driver's manners towards a level's road users: what it does with the pedals when a
// walker, a waypoint car, the emergency vehicle or a cyclist is where it is going.
#include <gtest/gtest.h>

#include <vector>

#include "driver/road_users.h"

namespace probe {
namespace {

using Kind = RoadUserKind;

struct Case {
  const char* name;
  RoadUser user;  // the car stands at the origin facing +z
  float speed;    // m/s
  bool accelerate;
  bool brake;
};

// Cars in the lane ahead are waited behind with the nose inside the rear detector they set off
// by, walkers on the crossing are given way, walkers at the kerb are not waited for.
const std::vector<Case> kCases{
    {"OpenRoad", {Kind::WaypointCar, {0, 80}, false}, 7, true, false},
    {"WaypointCarFarAheadCoasts", {Kind::WaypointCar, {0, 20}, false}, 7, false, false},
    {"WaypointCarCloseBrakes", {Kind::WaypointCar, {0, 12}, false}, 7, false, true},
    {"StandsBehindAStandingCar", {Kind::WaypointCar, {0, 6}, false}, 0, false, true},
    {"CreepsUpToItsRearDetector", {Kind::WaypointCar, {0, 8}, false}, 0, true, false},
    {"CarInTheNextLaneIgnored", {Kind::WaypointCar, {3.5f, 10}, true}, 7, true, false},
    {"CarBehindIgnored", {Kind::WaypointCar, {0, -8}, true}, 7, true, false},
    {"WalkerAtTheKerbNotWaitedFor", {Kind::CrossingWalker, {4, 10}, false}, 7, true, false},
    {"WalkerCrossingGivenWay", {Kind::CrossingWalker, {4, 11}, true}, 7, false, true},
    {"WalkerCrossedBehind", {Kind::CrossingWalker, {0, -3}, true}, 7, true, false},
    {"EmergencyCrossingLetBy", {Kind::EmergencyVehicle, {4, 12}, true}, 7, false, true},
    {"EmergencyParkedBesideIgnored", {Kind::EmergencyVehicle, {4, 12}, false}, 7, true, false},
    {"CyclistAheadBrakedFor", {Kind::Cyclist, {0.8f, 11}, true}, 7, false, true},
    {"CyclistWellAheadCoasts", {Kind::Cyclist, {0.8f, 20}, true}, 7, false, false},
    {"CyclistOnTheFarSideIgnored", {Kind::Cyclist, {-5, 10}, true}, 7, true, false},
};

class RoadUserManners : public ::testing::TestWithParam<Case> {};

TEST_P(RoadUserManners, Pedals) {
  const Case& c = GetParam();
  CarView car;
  car.speed = c.speed;
  Controls controls;
  controls.accelerate = true;
  yieldToRoadUsers({c.user}, car, controls);
  EXPECT_EQ(controls.accelerate, c.accelerate);
  EXPECT_EQ(controls.brake, c.brake);
}

INSTANTIATE_TEST_SUITE_P(Driver, RoadUserManners, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoadUserMannersReverse, BackingIntoABayIsLeftAlone) {
  CarView car;
  Controls controls;
  controls.reverse = true;
  controls.brake = true;
  yieldToRoadUsers({{Kind::WaypointCar, {0, 3}, false}}, car, controls);
  EXPECT_TRUE(controls.brake);
  EXPECT_FALSE(controls.accelerate);
}

}  // namespace
}  // namespace probe
