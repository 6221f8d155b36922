// No two levels drive the same way: each shows the player streets of its own. Two routes are
// alike when most of the shorter one runs on the other, in the same direction. Setting
// KB_ROUTE_LIKENESS to a share (0.5) lists every pair that shares at least that much, for a
// designer looking for room in the town.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/level_loader.h"
#include "game/map/map_model.h"
#include "game/map/polyline.h"
#include "scenes/tasks/task_kinds.h"
#include "scenes/traffic/road_user_kinds.h"

namespace game::levels {
namespace {

constexpr float kSameLane = 3.0f;  // m: a point this near another route's point rides with it
constexpr float kSameWay = 0.7f;   // cosine: within about 45 degrees counts as the same way
constexpr float kCell = 4.0f;      // m: grid cell for the nearness search
// Two routes are alike when each runs mostly on the other, or when one sets off where the other
// does and stays on it nearly all the way.
constexpr float kMostlyShared = 0.75f;  // share of the longer route
constexpr float kNearlyAll = 0.9f;      // share of the shorter route, from the same start
constexpr float kSameStart = 30.0f;     // m between the starts

const std::filesystem::path kAssets{KB_ASSET_DIR};

// Pairs that still share their way, each waiting for a route of its own; the check below fails
// when one of them no longer does, so the list only shrinks. It is empty now: every level drives
// a way of its own.
const std::set<std::pair<std::string, std::string>> kStillAlike{};

// A route as ground points with their way of travel, binned on a grid for the nearness search.
struct Trace {
  std::string name;
  std::vector<glm::vec2> points;
  std::vector<glm::vec2> ways;
  std::map<std::pair<int, int>, std::vector<std::size_t>> cells;
};

std::pair<int, int> cellOf(glm::vec2 p) {
  return {static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.y / kCell))};
}

// The route as far as it is driven: a level ends at its last spot, which may lie short of the
// end of the last road the route names.
Trace traceOf(const std::string& name, const map::Route& route, std::size_t end) {
  Trace trace;
  trace.name = name;
  for (std::size_t i = 1; i < std::min(end + 1, route.points.size()); ++i) {
    const glm::vec2 a = map::ground(route.points[i - 1]);
    const glm::vec2 b = map::ground(route.points[i]);
    if (glm::distance(a, b) < 0.1f) {
      continue;
    }
    trace.cells[cellOf(a)].push_back(trace.points.size());
    trace.points.push_back(a);
    trace.ways.push_back(glm::normalize(b - a));
  }
  return trace;
}

bool ridesWith(glm::vec2 p, glm::vec2 way, const Trace& other) {
  const auto [cx, cz] = cellOf(p);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dz = -1; dz <= 1; ++dz) {
      const auto cell = other.cells.find({cx + dx, cz + dz});
      if (cell == other.cells.end()) {
        continue;
      }
      for (std::size_t i : cell->second) {
        if (glm::distance(other.points[i], p) < kSameLane &&
            glm::dot(other.ways[i], way) > kSameWay) {
          return true;
        }
      }
    }
  }
  return false;
}

// The share of `a`'s length that runs on `b` the same way.
float sharedShare(const Trace& a, const Trace& b) {
  if (a.points.empty()) {
    return 0;
  }
  std::size_t shared = 0;
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    shared += ridesWith(a.points[i], a.ways[i], b) ? 1 : 0;
  }
  return static_cast<float>(shared) / static_cast<float>(a.points.size());
}

std::vector<Trace> shippedTraces() {
  scenes::tasks::registerTaskKinds();
  scenes::traffic::registerRoadUserKinds();
  const map::MapModel town = map::MapModel::load(kAssets / map::MapModel::kTownFile);
  std::vector<Trace> traces;
  for (const auto& file : levelFiles(kAssets / kLevelFolder)) {
    const LevelLayout level = loadLevel(file, town);
    const auto end = static_cast<std::size_t>(level.spots.back().routePoint);
    traces.push_back(traceOf(file.stem().string(), level.route, end));
  }
  return traces;
}

TEST(RouteLikenessTest, NoTwoLevelsDriveMostlyTheSameWay) {
  const char* listFrom = std::getenv("KB_ROUTE_LIKENESS");
  const float listed = listFrom != nullptr ? std::strtof(listFrom, nullptr) : 2.0f;
  const std::vector<Trace> traces = shippedTraces();
  ASSERT_GE(traces.size(), 5u);
  for (std::size_t i = 0; i < traces.size(); ++i) {
    for (std::size_t j = i + 1; j < traces.size(); ++j) {
      const bool firstShorter = traces[i].points.size() <= traces[j].points.size();
      const Trace& shorter = firstShorter ? traces[i] : traces[j];
      const Trace& longer = firstShorter ? traces[j] : traces[i];
      if (shorter.points.empty()) {
        continue;
      }
      const float ofShorter = sharedShare(shorter, longer);
      const float ofLonger = sharedShare(longer, shorter);
      const bool sameStart =
          glm::distance(shorter.points.front(), longer.points.front()) < kSameStart;
      if (ofLonger >= listed || (sameStart && ofShorter >= listed)) {
        std::printf("%.2f %.2f%s %s (%zu m) on %s (%zu m)\n", ofLonger, ofShorter,
                    sameStart ? " same start" : "", shorter.name.c_str(), shorter.points.size(),
                    longer.name.c_str(), longer.points.size());
      }
      const bool alike = ofLonger >= kMostlyShared || (sameStart && ofShorter >= kNearlyAll);
      const bool known = kStillAlike.count(std::minmax(traces[i].name, traces[j].name)) > 0;
      EXPECT_EQ(alike, known) << shorter.name << " and " << longer.name
                              << (alike ? " drive the same way: " : " now differ: ") << ofShorter
                              << " of the one and " << ofLonger << " of the other";
    }
  }
}

// The measure itself: a route is alike to itself, and not to the same street driven the other way.
TEST(RouteLikenessTest, TheSameWayIsSharedAndTheOtherWayIsNot) {
  map::Route out;
  map::Route back;
  for (int i = 0; i <= 100; ++i) {
    out.points.push_back({static_cast<float>(i), 0, 0});
    back.points.push_back({static_cast<float>(100 - i), 0, 2.5f});
  }
  const Trace there = traceOf("out", out, out.points.size());
  EXPECT_FLOAT_EQ(sharedShare(there, there), 1.0f);
  EXPECT_FLOAT_EQ(sharedShare(there, traceOf("back", back, back.points.size())), 0.0f);
  // Half of the way there is half of it.
  EXPECT_NEAR(sharedShare(there, traceOf("half", out, out.points.size() / 2)), 0.5f, 0.02f);
}

}  // namespace
}  // namespace game::levels
