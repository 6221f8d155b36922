// Town cars pass the player's car where their ways do not cross: at every junction of the real
// map, a town car whose turn runs near the player's turn without crossing it drives its turn
// through while the player drives its own, rather than stop halfway round because the player is
// in the lane beside its way (at a T junction, a car turning right into the side road while the
// player turns left out of it once stood there for good, and the player behind it).
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "game/map/map_model.h"
#include "game/traffic/ground_boxes.h"
#include "game/traffic/traffic_sim.h"

namespace game::traffic {
namespace {

using testing::overlap;
using testing::Pose;

constexpr float kStep = 0.02f;         // s: one physics step
constexpr float kSeconds = 30;         // s each meeting may run
constexpr float kNear = 4.0f;          // m: turns nearer than this pass close by each other
constexpr float kPlayerSpeed = 6.0f;   // m/s, about 13 mph, a careful turn
constexpr float kCarBefore = 12.0f;    // m before its line the town car is
constexpr float kCarSpeed = 5.0f;      // m/s it comes up to the line with
constexpr float kPlayerAfter = 30.0f;  // m beyond the junction the player's car drives on
constexpr float kStanding = 0.05f;     // m/s
constexpr float kLongestStand = 0.5f;  // s standing in its turn
constexpr float kPlayerLength = 4.6f;  // m: the catalogue's everyday cars
constexpr float kPlayerWidth = 1.9f;   // m
// Metres before its line the player sets off: the town car reaches the junction before the
// player, with it, and after it.
constexpr std::array<float, 5> kPlayerBefore{14, 20, 26, 32, 38};

const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

float closest(const map::Polyline& a, const map::Polyline& b) {
  float least = 1e9f;
  for (float s = 0; s <= a.length(); s += 0.25f) {
    least = std::min(least, b.nearest(map::ground(a.pointAt(s))).distance);
  }
  return least;
}

// The town car's turn and the player's, from other lanes, near each other and not crossing.
struct Pair {
  int car;
  int player;
};

std::vector<Pair> closePairs(const map::MapModel& map, const TrafficSim& sim) {
  std::vector<Pair> pairs;
  auto usable = [&](const map::Turn& turn) {
    return !turn.forbidden && turn.kind != map::TurnKind::UTurn &&
           map.lanes()[static_cast<std::size_t>(turn.fromLane)].path.length() >
               kPlayerBefore.back();
  };
  for (const map::Junction& junction : map.junctions()) {
    for (int c : junction.turns) {
      for (int p : junction.turns) {
        const map::Turn& car = map.turns()[static_cast<std::size_t>(c)];
        const map::Turn& player = map.turns()[static_cast<std::size_t>(p)];
        if (car.fromLane != player.fromLane && usable(car) && usable(player) &&
            !sim.turnsCross(c, p) && !sim.turnsCross(p, c) &&
            closest(car.path, player.path) < kNear) {
          pairs.push_back({c, p});
        }
      }
    }
  }
  return pairs;
}

// The player's way: the end of the lane it comes on, its turn, and on beyond.
map::Polyline playerWay(const map::MapModel& map, const map::Turn& turn, float before) {
  const map::Polyline& in = map.lanes()[static_cast<std::size_t>(turn.fromLane)].path;
  const map::Polyline& out = map.lanes()[static_cast<std::size_t>(turn.toLane)].path;
  std::vector<glm::vec3> points;
  for (const map::Polyline& piece : {in.slice(in.length() - before, in.length()), turn.path,
                                     out.slice(0, std::min(kPlayerAfter, out.length()))}) {
    points.insert(points.end(), piece.points().begin(), piece.points().end());
  }
  return map::Polyline(std::move(points));
}

struct Outcome {
  bool turned = false;     // the town car drove its turn and out of it
  float longestStand = 0;  // s it stood inside its turn
  bool touched = false;    // the two cars' boxes met
};

Outcome meet(TrafficSim& sim, const Pair& pair, float playerBefore) {
  const map::MapModel& map = sim.map();
  const map::Turn& turn = map.turns()[static_cast<std::size_t>(pair.car)];
  const map::Polyline way =
      playerWay(map, map.turns()[static_cast<std::size_t>(pair.player)], playerBefore);
  Agent& car = sim.agent(0);
  car = Agent{};  // a fresh car for every meeting
  const map::Polyline& lane = map.lanes()[static_cast<std::size_t>(turn.fromLane)].path;
  car.lane = turn.fromLane;
  car.next = pair.car;
  car.along = lane.length() - kCarBefore;
  car.position = lane.pointAt(car.along);
  car.heading = map::headingOf(lane.directionAt(car.along));
  car.speed = kCarSpeed;
  const glm::vec2 playerHalf{kPlayerLength / 2, kPlayerWidth / 2};
  const glm::vec2 carHalf{TrafficSim::kCarLength / 2, TrafficSim::kCarWidth / 2};
  Outcome outcome;
  float standing = 0;
  for (float t = 0; t < kSeconds; t += kStep) {
    const float along = std::min(t * kPlayerSpeed, way.length());
    if (outcome.turned && along >= way.length()) {
      break;  // both are through
    }
    const glm::vec2 direction = way.directionAt(along);
    const Pose player{map::ground(way.pointAt(along)), map::headingOf(direction)};
    Obstacle obstacle = Obstacle::car(player.position, player.heading);
    obstacle.velocity = along < way.length() ? direction * kPlayerSpeed : glm::vec2(0);
    sim.setObstacles({obstacle});
    sim.step(kStep);
    const Agent& a = sim.agents()[0];
    outcome.turned = outcome.turned || (a.lane == turn.toLane && a.turn == map::kNone);
    standing = a.turn == pair.car && a.speed < kStanding ? standing + kStep : 0;
    outcome.longestStand = std::max(outcome.longestStand, standing);
    outcome.touched = outcome.touched ||
                      overlap({map::ground(a.position), a.heading}, carHalf, player, playerHalf);
  }
  return outcome;
}

TEST(TrafficPasses, ThePlayerTurningCloseByWithoutCrossingItsWay) {
  const map::MapModel& map = town();
  TrafficSim sim(map, 1);
  ASSERT_EQ(sim.spawn(1, [](const glm::vec3&) { return true; }), 1);
  const std::vector<Pair> pairs = closePairs(map, sim);
  ASSERT_GT(pairs.size(), 10u);
  int failures = 0;
  for (const Pair& pair : pairs) {
    const map::Turn& car = map.turns()[static_cast<std::size_t>(pair.car)];
    const map::Turn& player = map.turns()[static_cast<std::size_t>(pair.player)];
    for (float before : kPlayerBefore) {
      const Outcome outcome = meet(sim, pair, before);
      const bool failed =
          !outcome.turned || outcome.longestStand >= kLongestStand || outcome.touched;
      if (failed && ++failures <= 30) {
        ADD_FAILURE() << map.junctions()[static_cast<std::size_t>(car.junction)].name
                      << ": town car on turn " << pair.car << " (kind "
                      << static_cast<int>(car.kind) << "), player on turn " << pair.player
                      << " (kind " << static_cast<int>(player.kind) << ") setting off " << before
                      << " m before its line: turned " << outcome.turned << ", stood "
                      << outcome.longestStand << " s in its turn, touched " << outcome.touched;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace game::traffic
