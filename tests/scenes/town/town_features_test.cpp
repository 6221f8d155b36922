// The toll plaza and the tunnel as a driver meets them: the booths stop a car that misses its
// lane and leave every lane open, and the hillside round the tunnel has no hole to see through.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/physics_system.h"
#include "game/map/map_model.h"
#include "scenes/town/town_fixture.h"
#include "scenes/town/town_kit.h"

namespace scenes::town {
namespace {

using game::map::FeatureKind;

const game::map::Feature& featureOf(const TownKit& kit, FeatureKind kind) {
  for (const auto& f : kit.map.features()) {
    if (f.kind == kind) {
      return f;
    }
  }
  throw std::runtime_error("the map has no such feature");
}

// The distance a ray from `from` along the road travels at bumper height before it hits.
std::optional<float> clearAhead(engine::PhysicsSystem& physics, const game::map::Road& road,
                                float along, float across, float length) {
  constexpr float kBumper = 0.5f;  // m over the road
  const glm::vec3 from = road.centre.offsetPointAt(along, across) + glm::vec3(0, kBumper, 0);
  const glm::vec3 to = road.centre.offsetPointAt(along + length, across) + glm::vec3(0, kBumper, 0);
  const auto hit = physics.raycast(from, glm::normalize(to - from), glm::distance(from, to));
  return hit ? std::optional<float>(hit->distance) : std::nullopt;
}

TEST(TownFeatures, TollBoothsBlockTheLaneLinesAndLeaveEveryLaneOpen) {
  test::TownWorld town(kDayScene);
  auto& physics = *town.world().system<engine::PhysicsSystem>();
  const TownKit& kit = townKit(test::assetRoot());
  const auto& plaza = featureOf(kit, FeatureKind::TollPlaza);
  const auto& road = kit.map.roads()[static_cast<std::size_t>(plaza.road)];
  const auto& s = road.section;
  constexpr float kRun = 30.0f;  // m: from 15 m before the booths to 15 m past them
  for (const float side : {-1.0f, 1.0f}) {
    for (int lane = 0; lane < s.lanesForward; ++lane) {
      const float centre = side * (s.median / 2 + s.laneWidth * (static_cast<float>(lane) + 0.5f));
      EXPECT_FALSE(clearAhead(physics, road, plaza.from - kRun / 2, centre, kRun))
          << "lane " << lane << " on side " << side << " is blocked";
    }
    for (int line = 1; line < s.lanesForward; ++line) {
      const float across = side * (s.median / 2 + s.laneWidth * static_cast<float>(line));
      const auto hit = clearAhead(physics, road, plaza.from - kRun / 2, across, kRun);
      EXPECT_TRUE(hit) << "a car drives through the booth on lane line " << line;
    }
  }
}

// From the road before each mouth, every point of the hillside over the tube is seen where it
// is: a sight line that passed it would look through a hole in the hill, at the sky.
TEST(TownFeatures, TheHillsideRoundEachTunnelMouthHasNoHole) {
  test::TownWorld town(kDayScene);
  auto& physics = *town.world().system<engine::PhysicsSystem>();
  const TownKit& kit = townKit(test::assetRoot());
  const auto& tunnel = featureOf(kit, FeatureKind::Tunnel);
  const auto& road = kit.map.roads()[static_cast<std::size_t>(tunnel.road)];
  constexpr float kEye = 2.5f;    // m: the chase camera over the road
  constexpr float kBack = 40.0f;  // m before the mouth
  constexpr float kNear = 4.0f;   // m from its point a sight line may land: half a cell
  constexpr float kTube = 8.0f;   // m either side of the road's centre the tube takes
  int looked = 0;
  for (const float inward : {1.0f, -1.0f}) {
    const float mouth = inward > 0 ? tunnel.from : tunnel.to;
    const glm::vec3 eye = road.centre.pointAt(mouth - inward * kBack) + glm::vec3(0, kEye, 0);
    for (float depth = 0; depth <= 32; depth += 2) {
      for (float across = -20; across <= 20; across += 2) {
        const glm::vec3 p = road.centre.offsetPointAt(mouth + inward * depth, across);
        const glm::vec3 ground{p.x, kit.groundAt({p.x, p.z}), p.z};
        if (std::abs(across) < kTube && ground.y < p.y + kTunnelHeight + kTunnelRoof) {
          continue;  // the floor of the tube, not the hill
        }
        const float reach = glm::distance(eye, ground);
        const auto hit = physics.raycast(eye, (ground - eye) / reach, reach + 50.0f);
        ++looked;
        // The ground's triangles lie a little off its smooth height, so a grazing sight line
        // may land a few metres short of the point or past it; through a hole it goes on.
        EXPECT_TRUE(hit && (hit->distance <= reach || glm::distance(hit->point, ground) < kNear))
            << "a hole at " << depth << " m into the hill, " << across << " m across, seen from "
            << (inward > 0 ? "the start" : "the end");
      }
    }
  }
  EXPECT_GT(looked, 0);
}

}  // namespace
}  // namespace scenes::town
