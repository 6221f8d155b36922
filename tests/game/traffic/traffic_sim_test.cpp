// Minutes of town traffic on the real map, on several seeds: cars never touch, never enter a
// junction against red, and never lock each other up.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <vector>

#include "game/map/map_model.h"
#include "game/traffic/traffic_light.h"
#include "game/traffic/traffic_sim.h"

namespace game::traffic {
namespace {

constexpr float kStep = 0.02f;  // s: one physics step
constexpr double kMinutes = 10;
constexpr int kCars = 30;
constexpr double kLongestWait = 100;   // s: two light cycles and more; longer is a lock-up
constexpr float kTouchMargin = 0.15f;  // m the boxes are shrunk by before they count as touching

const map::MapModel& town() {
  static const map::MapModel model =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  return model;
}

// The map's signal phases, as the town's lights run them from the level's start.
class Signals {
 public:
  explicit Signals(const map::MapModel& map) {
    for (const map::Junction& j : map.junctions()) {
      auto& light = lights_.emplace_back(std::make_unique<TrafficLight>());
      for (const map::SignalPhase& phase : j.phases) {
        light->phases.push_back({phase.greenArms, phase.seconds});
      }
      light->armRoads.resize(j.arms.size());
      light->amberSeconds = j.amberSeconds;
      light->allRedSeconds = j.allRedSeconds;
    }
  }
  int state(int junction, int arm, double seconds) const {
    switch (lights_[static_cast<std::size_t>(junction)]->stateAt(arm, seconds)) {
      case SignalState::Red:
        return 0;
      case SignalState::Amber:
        return 1;
      case SignalState::Green:
        return 2;
    }
    return 0;
  }

 private:
  std::vector<std::unique_ptr<TrafficLight>> lights_;
};

// Separating-axis test of two cars' ground boxes.
bool touching(const Agent& a, const Agent& b) {
  const float halfL = TrafficSim::kCarLength / 2 - kTouchMargin;
  const float halfW = TrafficSim::kCarWidth / 2 - kTouchMargin;
  const glm::vec2 d = map::ground(b.position) - map::ground(a.position);
  const std::array<glm::vec2, 2> fa{map::directionOf(a.heading),
                                    map::rightOf(map::directionOf(a.heading))};
  const std::array<glm::vec2, 2> fb{map::directionOf(b.heading),
                                    map::rightOf(map::directionOf(b.heading))};
  for (const auto& axes : {fa, fb}) {
    for (const glm::vec2& axis : axes) {
      const float ra =
          halfL * std::abs(glm::dot(fa[0], axis)) + halfW * std::abs(glm::dot(fa[1], axis));
      const float rb =
          halfL * std::abs(glm::dot(fb[0], axis)) + halfW * std::abs(glm::dot(fb[1], axis));
      if (std::abs(glm::dot(d, axis)) > ra + rb) {
        return false;
      }
    }
  }
  return true;
}

class TownTraffic : public ::testing::TestWithParam<int> {};

TEST_P(TownTraffic, TenMinutesWithoutTouchRedOrLock) {
  const map::MapModel& map = town();
  Signals signals(map);
  TrafficSim sim(map, static_cast<std::uint64_t>(GetParam()));
  sim.setSignals([&](int j, int arm) { return signals.state(j, arm, sim.time()); });
  ASSERT_EQ(sim.spawn(kCars, [](const glm::vec3&) { return true; }), kCars);

  std::vector<double> waited(kCars, 0);
  std::vector<int> turnOf(kCars, map::kNone);
  int redsRun = 0;
  double longest = 0;
  int touches = 0;
  double metres = 0;
  const int steps = static_cast<int>(kMinutes * 60 / kStep);
  for (int s = 0; s < steps; ++s) {
    sim.step(kStep);
    const auto& cars = sim.agents();
    for (std::size_t i = 0; i < cars.size(); ++i) {
      // Entering a junction, read against the light as the test runs it.
      if (cars[i].turn != map::kNone && turnOf[i] == map::kNone) {
        const map::Turn& turn = map.turns()[static_cast<std::size_t>(cars[i].turn)];
        const map::Junction& junction = map.junctions()[static_cast<std::size_t>(turn.junction)];
        if (junction.arms[static_cast<std::size_t>(turn.fromArm)].control == map::Control::Signal &&
            signals.state(turn.junction, turn.fromArm, sim.time()) == 0 && ++redsRun <= 3) {
          ADD_FAILURE() << "car " << i << " enters " << junction.name << " on red at " << sim.time()
                        << " s";
        }
      }
      turnOf[i] = cars[i].turn;
      waited[i] = cars[i].speed < 0.05f ? waited[i] + kStep : 0;
      longest = std::max(longest, waited[i]);
      metres += cars[i].speed * kStep;
      for (std::size_t j = i + 1; j < cars.size(); ++j) {
        if (touching(cars[i], cars[j])) {
          if (++touches <= 3) {
            ADD_FAILURE() << "cars " << i << " and " << j << " touch at " << sim.time() << " s";
          }
        }
      }
    }
  }
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(redsRun, 0);
  EXPECT_EQ(sim.events().redLightsRun, 0);
  EXPECT_LT(longest, kLongestWait);
  // The town moves: on average every car covers most of a block a minute.
  EXPECT_GT(metres / kCars / kMinutes, 200.0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TownTraffic, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace game::traffic
