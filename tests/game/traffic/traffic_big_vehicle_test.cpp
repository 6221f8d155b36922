// Town cars keep their distance from a long, wide player vehicle (the garage's coach, 8.6 m by
// 2.3 m) on straight lanes of the real map: one coming up at its cruising speed behind the
// coach standing or crawling in its lane, and one that sets off from a standstill behind it,
// never touch it and wait as far behind its rear as behind an everyday car's, not a car length
// from its middle; and the coach standing in the next lane does not stop a town car driving past
// it. A coach pulling out of a side road or a gate with its nose in the lane (or backing out
// tail first) is waited for, though its nose reaches farther from its middle than a car's.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/map/map_model.h"
#include "game/traffic/ground_boxes.h"
#include "game/traffic/traffic_sim.h"

namespace game::traffic {
namespace {

using testing::overlap;
using testing::Pose;

constexpr float kStep = 0.02f;  // s: one physics step
constexpr float kSeconds = 25;  // s each meeting runs
struct Size {
  float halfLength;  // m
  float halfWidth;   // m
};
constexpr Size kCoach{4.3f, 1.15f};    // the catalogue's longest vehicle
constexpr Size kCar{2.39f, 0.96f};     // the default car
constexpr float kBusAlong = 60.0f;     // m along its lane where the coach's middle stands
constexpr float kLaneLength = 100.0f;  // m: a lane at least this long, and straight
constexpr float kStraight = 0.995f;    // least cosine between the lane's ends
constexpr float kCruise = 11.0f;       // m/s, about 25 mph
constexpr float kStanding = 0.05f;     // m/s
// Nose to tail, in metres: never nearer than this, and a town car waits behind the coach within
// the second of where it waits behind the default car.
constexpr float kLeastGap = 1.0f;
constexpr float kSameGap = 0.5f;
constexpr int kLanes = 6;  // straight lanes tried, for every case

const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

bool straightAndLong(const map::Lane& lane) {
  return lane.path.length() >= kLaneLength && !lane.turnsOut.empty() &&
         glm::dot(lane.path.directionAt(0), lane.path.directionAt(lane.path.length())) > kStraight;
}

std::vector<int> straightLanes(const map::MapModel& map) {
  std::vector<int> lanes;
  for (std::size_t i = 0; i < map.lanes().size() && lanes.size() < kLanes; ++i) {
    if (straightAndLong(map.lanes()[i])) {
      lanes.push_back(static_cast<int>(i));
    }
  }
  return lanes;
}

// A lane of the same road beside `lane` (oncoming, or alongside), straight there too.
int laneBeside(const map::MapModel& map, int lane) {
  const map::Lane& mine = map.lanes()[static_cast<std::size_t>(lane)];
  for (std::size_t i = 0; i < map.lanes().size(); ++i) {
    const map::Lane& other = map.lanes()[i];
    if (static_cast<int>(i) != lane && other.segment == mine.segment && straightAndLong(other) &&
        std::abs(std::abs(other.offset - mine.offset) - mine.width) < 0.5f) {
      return static_cast<int>(i);
    }
  }
  return map::kNone;
}

Agent townCar(const map::MapModel& map, int lane, float along, float speed) {
  const map::Lane& l = map.lanes()[static_cast<std::size_t>(lane)];
  Agent a;
  a.lane = lane;
  a.next = l.turnsOut.front();
  a.along = along;
  a.cruise = kCruise;
  a.speed = speed;
  a.position = l.path.pointAt(along);
  a.heading = map::headingOf(l.path.directionAt(along));
  return a;
}

struct Meeting {
  const char* name;
  float carBehind;  // m from the coach's middle back to the town car's
  float carSpeed;   // m/s the town car starts with
  float busSpeed;   // m/s the coach crawls on with
};

struct Outcome {
  float leastGap = 1e9f;  // m, town car's nose to the coach's tail
  float lastGap = 0;      // m, when the meeting ends
  bool standing = false;  // the town car stood at the end
};

// The player's vehicle in the town car's lane, the town car behind it.
Outcome follow(TrafficSim& sim, int lane, const Meeting& meeting, const Size& size) {
  const map::MapModel& map = sim.map();
  const map::Polyline& path = map.lanes()[static_cast<std::size_t>(lane)].path;
  sim.agent(0) = townCar(map, lane, kBusAlong - meeting.carBehind, meeting.carSpeed);
  Outcome outcome;
  for (float t = 0; t < kSeconds; t += kStep) {
    const float busAlong = kBusAlong + meeting.busSpeed * t;
    const glm::vec2 direction = path.directionAt(busAlong);
    Obstacle bus = Obstacle::vehicle(map::ground(path.pointAt(busAlong)), map::headingOf(direction),
                                     size.halfLength, size.halfWidth);
    bus.velocity = direction * meeting.busSpeed;
    sim.setObstacles({bus});
    sim.step(kStep);
    const Agent& a = sim.agents()[0];
    const float gap = (busAlong - size.halfLength) - (a.along + TrafficSim::kCarLength / 2);
    outcome.leastGap = std::min(outcome.leastGap, gap);
    outcome.lastGap = gap;
    outcome.standing = a.speed < kStanding;
  }
  return outcome;
}

TEST(TrafficBigVehicle, TownCarsWaitAsFarBehindACoachAsBehindACar) {
  const map::MapModel& map = town();
  TrafficSim sim(map, 1);
  ASSERT_EQ(sim.spawn(1, [](const glm::vec3&) { return true; }), 1);
  const std::vector<int> lanes = straightLanes(map);
  ASSERT_GE(lanes.size(), 3u);
  const Meeting meetings[] = {
      {"comes up behind the standing coach", 50, kCruise, 0},
      {"sets off behind the standing coach", 14, 0, 0},
      {"comes up behind the crawling coach", 40, kCruise, 1.5f},
  };
  for (int lane : lanes) {
    for (const Meeting& meeting : meetings) {
      const Outcome coach = follow(sim, lane, meeting, kCoach);
      const Outcome car = follow(sim, lane, meeting, kCar);
      const std::string context = std::string(meeting.name) + " on lane " + std::to_string(lane);
      // It never comes nearer the coach's rear than to the car's, and where it waits (the
      // least gap, behind one that crawls on) is as far behind.
      EXPECT_GT(coach.leastGap, kLeastGap) << context;
      EXPECT_NEAR(coach.leastGap, car.leastGap, kSameGap) << context;
      if (meeting.busSpeed == 0) {
        EXPECT_TRUE(coach.standing) << context;
        EXPECT_NEAR(coach.lastGap, car.lastGap, kSameGap) << context;
      }
    }
  }
}

TEST(TrafficBigVehicle, ACoachInTheNextLaneDoesNotStopATownCar) {
  const map::MapModel& map = town();
  TrafficSim sim(map, 1);
  ASSERT_EQ(sim.spawn(1, [](const glm::vec3&) { return true; }), 1);
  int meetings = 0;
  for (std::size_t i = 0; i < map.lanes().size(); ++i) {
    const int lane = static_cast<int>(i);
    if (!straightAndLong(map.lanes()[i])) {
      continue;
    }
    const int beside = laneBeside(map, lane);
    if (beside == map::kNone) {
      continue;
    }
    // The coach stands in the next lane level with the middle of the town car's lane.
    const map::Polyline& mine = map.lanes()[i].path;
    const map::Polyline& next = map.lanes()[static_cast<std::size_t>(beside)].path;
    const float middle = mine.length() / 2;
    const float there = next.nearest(map::ground(mine.pointAt(middle))).along;
    sim.setObstacles({Obstacle::vehicle(map::ground(next.pointAt(there)),
                                        map::headingOf(next.directionAt(there)), kCoach.halfLength,
                                        kCoach.halfWidth)});
    sim.agent(0) = townCar(map, lane, middle - 40, kCruise);
    float slowest = kCruise;
    // Until it is well past the coach.
    for (float t = 0;
         t < kSeconds && sim.agents()[0].lane == lane && sim.agents()[0].along < middle + 10;
         t += kStep) {
      sim.step(kStep);
      slowest = std::min(slowest, sim.agents()[0].speed);
    }
    EXPECT_GE(sim.agents()[0].along, middle + 10) << "lane " << lane << " beside " << beside;
    EXPECT_GT(slowest, kCruise * 0.9f) << "lane " << lane << " beside " << beside;
    ++meetings;
  }
  EXPECT_GT(meetings, 3);
}

struct Pulling {
  const char* name;
  Size size;
  float inLane;  // m its end reaches past the edge of a town car's way (the lane's middle ± half
                 // a town car's width)
  float turned;  // degrees from the lane's heading: 90 nose first from the right, 270 tail
                 // first
};

TEST(TrafficBigVehicle, ACoachPullingOutWithItsNoseInTheLaneIsWaitedFor) {
  const map::MapModel& map = town();
  TrafficSim sim(map, 1);
  ASSERT_EQ(sim.spawn(1, [](const glm::vec3&) { return true; }), 1);
  const Pulling cases[] = {
      {"the coach's nose", kCoach, 0.25f, 270},
      {"the coach's tail", kCoach, 0.25f, 90},
      {"the car's nose", kCar, 0.25f, 270},
  };
  const glm::vec2 townHalf{TrafficSim::kCarLength / 2, TrafficSim::kCarWidth / 2};
  for (int lane : straightLanes(map)) {
    const map::Polyline& path = map.lanes()[static_cast<std::size_t>(lane)].path;
    for (const Pulling& pulling : cases) {
      // It stands off to the right of the lane, facing across it (or away, backing out).
      const float along = path.length() / 2;
      const glm::vec2 right = map::rightOf(path.directionAt(along));
      const float off = TrafficSim::kCarWidth / 2 + pulling.size.halfLength - pulling.inLane;
      const Pose player{map::ground(path.pointAt(along)) + right * off,
                        map::headingOf(path.directionAt(along)) + pulling.turned};
      sim.setObstacles({Obstacle::vehicle(player.position, player.heading, pulling.size.halfLength,
                                          pulling.size.halfWidth)});
      sim.agent(0) = townCar(map, lane, along - 40, kCruise);
      bool touched = false;
      for (float t = 0; t < kSeconds; t += kStep) {
        sim.step(kStep);
        const Agent& a = sim.agents()[0];
        touched = touched || overlap({map::ground(a.position), a.heading}, townHalf, player,
                                     {pulling.size.halfLength, pulling.size.halfWidth});
      }
      EXPECT_FALSE(touched) << pulling.name << " in lane " << lane;
      EXPECT_LT(sim.agents()[0].along, along) << pulling.name << " in lane " << lane;
    }
  }
}

}  // namespace
}  // namespace game::traffic
