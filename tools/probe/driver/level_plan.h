#pragma once
// What the test driver makes of a level before it sets off: the lawful path, where it must
// stand still (stop lines and the spots it parks in), the limits along the way, and the turns
// it signals for. Read from the level's layout on the town map, as a player reads the signs.
#include <functional>
#include <string>
#include <vector>

#include "driver/give_way.h"
#include "driver/path_follower.h"
#include "game/traffic/traffic_light.h"

namespace game::levels {
struct LevelLayout;
}
namespace game::map {
class MapModel;
}

namespace probe {

struct SignalledTurn {
  float fromMetres;  // switch the blinker on here ...
  float toMetres;    // ... and off here
  bool right;
};

struct LevelPlan {
  PathPlan path;
  std::vector<SignalledTurn> turns;
  // Indices into path.stops of the stops that are parking spots (held until the spot counts).
  std::vector<size_t> parkingStops;
  // When the last bay only counts reversed into: the rear axle's way into it, driven once the
  // path's last stop (past the bay) is done. Empty otherwise.
  std::vector<glm::vec2> reversePath;
  // Every junction the path enters, in order: where the driver may have to give way.
  std::vector<JunctionEntry> entries;
};

// What the light of a signalled junction shows to the traffic arriving on one of its arms.
using LightAt = std::function<game::SignalState(const std::string& junction, int arm)>;

// `lights` is read while driving, as the driver looks at the signal heads. `lawful` false gives the
// reckless plan: flat out, no limits, no signals, stopping only to park.
LevelPlan planLevel(const game::levels::LevelLayout& layout, const game::map::MapModel& map,
                    const LightAt& lights, bool lawful);

// The stops at lines, lights and flaggers are planned for the nose of a car of the course's size.
// A longer car's nose stands further ahead of the point the driver steers by, so those stops
// come sooner by the difference; a parking stop is for the car's middle and stays.
LevelPlan forNose(LevelPlan plan, float noseAheadMetres);

// Metres from `where` to the nearest point of `points`.
float distanceFrom(const std::vector<glm::vec2>& points, glm::vec2 where);
// Metres along `points` of the point nearest `where`.
float metresAlong(const std::vector<glm::vec2>& points, glm::vec2 where);

}  // namespace probe
