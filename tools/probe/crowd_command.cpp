/*
 * Tops up the running town with cars and lane walkers to the requested totals. Both counts are
 * checked before the world is touched; then missing cars go to the traffic system and missing
 * walkers are built from rule lines spread over the map's roads. Nothing is removed here, so
 * asking for fewer than are present leaves them be, and the reply counts what is there afterwards.
 */
#include "crowd_command.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/levels/current_level.h"
#include "game/levels/level_file.h"
#include "game/traffic/traffic_sim.h"
#include "game/traffic/traffic_system.h"
#include "probe_session.h"
#include "scenes/assets.h"
#include "scenes/traffic/road_users.h"

namespace probe {

namespace {

using Json = nlohmann::json;

constexpr float kKeepFromEnds = 15.0f;   // m from a road's ends, clear of its junctions
constexpr float kWalkLength = 50.0f;     // m of pavement each walker paces up and down
constexpr float kWalkerSpacing = 70.0f;  // m between walkers on one road
constexpr int kMaxCount = 500;

// A missing word makes at() throw and a non-number makes stoi throw; both end in the same usage
// error as a number out of range.
int count(const CommandLine& command, std::size_t at) {
  try {
    const int n = std::stoi(command.words.at(at));
    if (n >= 0 && n <= kMaxCount) {
      return n;
    }
  } catch (const std::exception&) {
  }
  throw CommandError{"usage: devtool crowd CARS WALKERS (each 0 to 500)"};
}

// Walker `index` on the town's roads in turn, further along a road on each round.
bool walkerLine(const game::map::MapModel& map, int index, game::levels::RuleLine& line) {
  // With 10 roads, index 23 is round 2 on road 3: from 15 + 2 * 70 = 155 m to 205 m, accepted only
  // if that road is longer than 220 m.
  const auto& roads = map.roads();
  const int rounds = index / static_cast<int>(roads.size());
  const auto& road = roads[static_cast<std::size_t>(index) % roads.size()];
  line.zone = "pedestrian_lane";
  line.road = road.name;
  line.heading = index % 2 == 0 ? "forward" : "backward";
  line.from = kKeepFromEnds + kWalkerSpacing * static_cast<float>(rounds);
  line.to = line.from + kWalkLength;
  line.index = index;
  return line.to < road.centre.length() - kKeepFromEnds;
}

int walkersIn(engine::World& world) {
  int walkers = 0;
  // Matches the exact name "LaneWalker", not the "CrowdWalker_" objects created below, and counts
  // such walkers whoever placed them.
  world.forEachObject(
      [&](engine::Object& object) { walkers += object.name() == "LaneWalker" ? 1 : 0; });
  return walkers;
}

}  // namespace

Json crowdCommand(Session& session, const CommandLine& command) {
  if (command.words.size() != 3) {
    throw CommandError{"usage: devtool crowd CARS WALKERS"};
  }
  const int cars = count(command, 1);
  const int walkers = count(command, 2);
  engine::World& world = session.game().world();
  auto* traffic = world.findComponent<game::TrafficSystem>();
  if (traffic == nullptr || traffic->simulation() == nullptr) {
    throw CommandError{"no town traffic runs here"};
  }
  const int have = static_cast<int>(traffic->simulation()->agents().size());
  if (cars > have) {
    traffic->addCars(cars - have);
  }
  const auto& map = game::levels::townMap(scenes::assets().root);
  engine::Scene& scene = *traffic->object().scene();
  const int already = walkersIn(world);
  {
    engine::World::BuildScope scope(world);
    int made = already;
    // Roads too short for their round use up an index without adding a walker, so the cap of four
    // tries per requested walker ends the loop when the map has no room left.
    for (int i = 0; made < walkers && i < walkers * 4; ++i) {
      game::levels::RuleLine line;
      if (!walkerLine(map, i, line)) {
        continue;
      }
      engine::Object& zone = scene.create("CrowdWalker_" + std::to_string(i));
      scenes::traffic::buildLaneWalker(zone, line);
      ++made;
    }
  }
  session.advance(0.1);  // the new ones wake and take their places
  return {{"cars", traffic->simulation()->agents().size()}, {"walkers", walkersIn(world)}};
}

}  // namespace probe
