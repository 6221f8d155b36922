// Traffic never drives into the player's car standing where traffic meets it: beside the car
// park's gate and at the bend where Ash St turns into Hill Rd and West St. The car stands in each
// lane into and out of those junctions, and across the gate as when pulling out. An everyday
// car, and the garage's coach, whose nose and tail reach farther than a car's.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/map/map_model.h"
#include "game/traffic/ground_boxes.h"
#include "game/traffic/traffic_sim.h"

namespace game::traffic {
namespace {

constexpr float kStep = 0.02f;  // s: one physics step
constexpr double kMinutes = 2;
constexpr int kCars = 40;  // a busy town, so that traffic reaches the player's car

struct Size {
  float length;  // m
  float width;   // m
};
constexpr Size kEverydayCar{4.6f, 1.9f};  // the catalogue's everyday cars
constexpr Size kCoach{8.6f, 2.3f};        // its longest vehicle

const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

using testing::overlap;
using testing::Pose;

Pose onLane(const map::Lane& lane, float along) {
  return {map::ground(lane.path.pointAt(along)), map::headingOf(lane.path.directionAt(along))};
}

// Where the player's car stands around a junction: halfway round every turn, a car length into
// every lane leaving it, a car length before the line of every lane reaching it, and turned
// across that lane, nose out, as a car pulling out stands.
std::vector<Pose> standsAround(const map::MapModel& map, const std::string& junction,
                               float length) {
  const int j = map.findJunction(junction);
  std::vector<Pose> poses;
  if (j == map::kNone) {
    return poses;
  }
  std::vector<int> seen;
  for (int t : map.junctions()[static_cast<std::size_t>(j)].turns) {
    const map::Turn& turn = map.turns()[static_cast<std::size_t>(t)];
    // Halfway round a turn, as a car waiting to turn across the oncoming traffic stands.
    const float half = turn.path.length() / 2;
    poses.push_back(
        {map::ground(turn.path.pointAt(half)), map::headingOf(turn.path.directionAt(half))});
    for (int lane : {turn.fromLane, turn.toLane}) {
      if (std::find(seen.begin(), seen.end(), lane) != seen.end()) {
        continue;
      }
      seen.push_back(lane);
      const map::Lane& l = map.lanes()[static_cast<std::size_t>(lane)];
      const bool leaving = lane == turn.toLane;
      Pose pose = onLane(l, leaving ? length : l.path.length() - length);
      poses.push_back(pose);
      if (!leaving) {
        // Half into the lane beside the gate, turned across it.
        pose.heading += 60;
        poses.push_back(pose);
      }
    }
  }
  return poses;
}

struct Place {
  const char* junction;
  std::string name;  // for the test's name
  int seed;
  Size player;
};

class TrafficWaits : public ::testing::TestWithParam<Place> {};

TEST_P(TrafficWaits, ForTheStandingPlayerCar) {
  const map::MapModel& map = town();
  const Size size = GetParam().player;
  const std::vector<Pose> poses = standsAround(map, GetParam().junction, size.length);
  ASSERT_FALSE(poses.empty());
  const glm::vec2 playerHalf{size.length / 2, size.width / 2};
  const glm::vec2 carHalf{TrafficSim::kCarLength / 2, TrafficSim::kCarWidth / 2};
  int passes = 0;
  for (std::size_t p = 0; p < poses.size(); ++p) {
    const Pose& player = poses[p];
    TrafficSim sim(map, static_cast<std::uint64_t>(GetParam().seed) * 100 + p);
    sim.setObstacles(
        {Obstacle::vehicle(player.position, player.heading, playerHalf.x, playerHalf.y)});
    sim.spawn(kCars, [](const glm::vec3&) { return true; });
    std::vector<bool> wasNear(sim.agents().size(), false);
    const int steps = static_cast<int>(kMinutes * 60 / kStep);
    for (int s = 0; s < steps; ++s) {
      sim.step(kStep);
      for (std::size_t i = 0; i < sim.agents().size(); ++i) {
        const Agent& a = sim.agents()[i];
        const Pose car{map::ground(a.position), a.heading};
        const bool near = glm::distance(car.position, player.position) < 12;
        passes += near && !wasNear[i] ? 1 : 0;
        wasNear[i] = near;
        if (overlap(car, carHalf, player, playerHalf)) {
          ADD_FAILURE() << "a car drives into the player's car standing at (" << player.position.x
                        << ", " << player.position.y << ") heading " << player.heading << " at "
                        << sim.time() << " s";
          s = steps;
          break;
        }
      }
    }
  }
  // Traffic did come by: the test saw it wait, not an empty street.
  EXPECT_GT(passes, 0);
}

std::vector<Place> places() {
  std::vector<Place> all;
  for (int seed = 1; seed <= 6; ++seed) {
    for (const auto& [size, player] : {std::pair{kEverydayCar, ""}, std::pair{kCoach, "Coach"}}) {
      all.push_back({"Car Park 1 Entrance", std::string("CarParkGate") + player, seed, size});
      all.push_back({"Ash & Hill bend", std::string("AshHillBend") + player, seed, size});
    }
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrafficWaits, ::testing::ValuesIn(places()),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           return info.param.name + "_" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace game::traffic
