// Town cars turning left give way: at every junction of the real map, a car about to turn left
// across the oncoming lane waits at its line for the player's car coming straight on, rather
// than begin the turn and stand across the player's way (or wait with its nose over the line),
// and lets an oncoming town car by rather than make it stop.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/map/map_model.h"
#include "game/traffic/traffic_sim.h"

namespace game::traffic {
namespace {

constexpr float kStep = 0.02f;          // s: one physics step
constexpr float kSeconds = 20;          // s each meeting runs
constexpr float kPlayerSpeed = 8.0f;    // m/s, about 18 mph
constexpr float kPlayerBefore = 45.0f;  // m before its line the player's car sets off
constexpr float kCarBefore = 12.0f;     // m before its line the town car is
constexpr float kCarSpeed = 4.0f;       // m/s it comes up to the line with
constexpr float kPlayerAfter = 40.0f;   // m beyond the junction the player's car drives on
constexpr float kStanding = 0.05f;      // m/s
constexpr float kLongestStand = 0.5f;   // s standing in the turn: pulling away from the line

const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

// A left turn and the straight move that meets it head on.
struct Meeting {
  int left;
  int oncoming;
};

std::vector<Meeting> meetings(const map::MapModel& map) {
  std::vector<Meeting> found;
  auto lengthOf = [&](int lane) {
    return map.lanes()[static_cast<std::size_t>(lane)].path.length();
  };
  for (const map::Junction& junction : map.junctions()) {
    const std::size_t before = found.size();
    for (int l : junction.turns) {
      const map::Turn& left = map.turns()[static_cast<std::size_t>(l)];
      if (left.kind != map::TurnKind::Left || left.forbidden ||
          lengthOf(left.fromLane) < kCarBefore * 2 || found.size() > before) {
        continue;  // one meeting a junction is enough
      }
      for (int s : junction.turns) {
        const map::Turn& straight = map.turns()[static_cast<std::size_t>(s)];
        if (straight.kind == map::TurnKind::Straight && straight.toArm == left.fromArm &&
            lengthOf(straight.fromLane) > kPlayerBefore) {
          found.push_back({l, s});
          break;
        }
      }
    }
  }
  return found;
}

// The player's way: the end of the lane it comes on, straight over, and on beyond.
map::Polyline playerWay(const map::MapModel& map, const map::Turn& straight) {
  const map::Polyline& in = map.lanes()[static_cast<std::size_t>(straight.fromLane)].path;
  const map::Polyline& out = map.lanes()[static_cast<std::size_t>(straight.toLane)].path;
  std::vector<glm::vec3> points;
  for (const map::Polyline& piece :
       {in.slice(in.length() - kPlayerBefore, in.length()), straight.path,
        out.slice(0, std::min(kPlayerAfter, out.length()))}) {
    points.insert(points.end(), piece.points().begin(), piece.points().end());
  }
  return map::Polyline(std::move(points));
}

TEST(TrafficGivesWay, ToThePlayerComingStraightOnBeforeTurningLeft) {
  const map::MapModel& map = town();
  const std::vector<Meeting> all = meetings(map);
  ASSERT_GT(all.size(), 5u);
  for (const Meeting& meeting : all) {
    const map::Turn& left = map.turns()[static_cast<std::size_t>(meeting.left)];
    SCOPED_TRACE(map.junctions()[static_cast<std::size_t>(left.junction)].name);
    const map::Polyline way =
        playerWay(map, map.turns()[static_cast<std::size_t>(meeting.oncoming)]);
    TrafficSim sim(map, 1);
    ASSERT_EQ(sim.spawn(1, [](const glm::vec3&) { return true; }), 1);
    Agent& car = sim.agent(0);
    const map::Polyline& lane = map.lanes()[static_cast<std::size_t>(left.fromLane)].path;
    car.lane = left.fromLane;
    car.turn = map::kNone;
    car.next = meeting.left;
    car.along = lane.length() - kCarBefore;
    car.position = lane.pointAt(car.along);
    car.heading = map::headingOf(lane.directionAt(car.along));
    car.speed = kCarSpeed;
    bool turned = false;
    float standing = 0;
    float longestStand = 0;
    float overTheLine = -1e9f;  // m the nose of the waiting car stands past its line
    for (float t = 0; t < kSeconds; t += kStep) {
      const float along = std::min(t * kPlayerSpeed, way.length());
      const glm::vec2 direction = way.directionAt(along);
      Obstacle player = Obstacle::car(map::ground(way.pointAt(along)), map::headingOf(direction));
      player.velocity = along < way.length() ? direction * kPlayerSpeed : glm::vec2(0);
      sim.setObstacles({player});
      sim.step(kStep);
      const Agent& a = sim.agents()[0];
      turned = turned || a.turn == meeting.left;
      if (a.lane == left.fromLane && a.turn == map::kNone && a.speed < kStanding) {
        overTheLine = std::max(overTheLine, a.along + TrafficSim::kCarLength / 2 - lane.length());
      }
      standing = a.turn == meeting.left && a.speed < kStanding ? standing + kStep : 0;
      longestStand = std::max(longestStand, standing);
    }
    EXPECT_TRUE(turned) << "the town car never turned";
    EXPECT_LT(longestStand, kLongestStand) << "the town car stood across the player's way";
    // Where it waited, it stood behind its line: a nose over it is in the way of cars turning
    // across.
    EXPECT_LE(overTheLine, 0.01f);
  }
}

// Puts car `index` on `lane`, `before` metres short of its end, about to take `next`.
void putOn(TrafficSim& sim, std::size_t index, int lane, float before, int next, float speed) {
  const map::Polyline& path = sim.map().lanes()[static_cast<std::size_t>(lane)].path;
  Agent& car = sim.agent(index);
  car.lane = lane;
  car.turn = map::kNone;
  car.next = next;
  car.along = path.length() - before;
  car.position = path.pointAt(car.along);
  car.heading = map::headingOf(path.directionAt(car.along));
  car.speed = speed;
  car.cruise = std::max(car.cruise, speed);
}

bool signsOrNone(const map::MapModel& map, const map::Turn& turn) {
  const map::Control control = map.junctions()[static_cast<std::size_t>(turn.junction)]
                                   .arms[static_cast<std::size_t>(turn.fromArm)]
                                   .control;
  return control == map::Control::None || control == map::Control::Signal;
}

TEST(TrafficGivesWay, ToOncomingTownCarsBeforeTurningLeft) {
  const map::MapModel& map = town();
  int met = 0;
  for (const Meeting& meeting : meetings(map)) {
    const map::Turn& left = map.turns()[static_cast<std::size_t>(meeting.left)];
    const map::Turn& straight = map.turns()[static_cast<std::size_t>(meeting.oncoming)];
    if (!signsOrNone(map, left) || !signsOrNone(map, straight)) {
      continue;  // at a stop sign both stop anyway
    }
    SCOPED_TRACE(map.junctions()[static_cast<std::size_t>(left.junction)].name);
    ++met;
    TrafficSim sim(map, 1);
    ASSERT_EQ(sim.spawn(2, [](const glm::vec3&) { return true; }), 2);
    putOn(sim, 0, left.fromLane, kCarBefore, meeting.left, kCarSpeed);
    putOn(sim, 1, straight.fromLane, kPlayerBefore, meeting.oncoming, kPlayerSpeed);
    float slowest = kPlayerSpeed;
    float leftAt = -1;
    float straightAt = -1;
    for (float t = 0; t < kSeconds; t += kStep) {
      sim.step(kStep);
      const Agent& turner = sim.agents()[0];
      const Agent& oncoming = sim.agents()[1];
      if (leftAt < 0 && turner.turn == meeting.left) {
        leftAt = t;
      }
      if (straightAt < 0 && oncoming.turn == meeting.oncoming) {
        straightAt = t;
      }
      if (straightAt < 0 || oncoming.turn == meeting.oncoming) {
        slowest = std::min(slowest, oncoming.speed);
      }
    }
    EXPECT_GE(straightAt, 0) << "the oncoming car never crossed";
    EXPECT_GT(leftAt, straightAt) << "the car turning left went first";
    // Over the junction without being made to stop for the car turning left.
    EXPECT_GT(slowest, kCarSpeed) << "the oncoming car had to stop";
  }
  EXPECT_GT(met, 3);
}

}  // namespace
}  // namespace game::traffic
