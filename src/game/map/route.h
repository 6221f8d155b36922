#pragma once
// The lawful path of a level: lane centre lines through smooth turn curves, sampled at most
// Route::kSpacing apart, from a start to the end of the last step or into a bay.
//
// A level describes it in a few words:
//   {"start": {"road": "Elm St", "at": 40, "heading": "east"},   or {"bay": "B3"}
//    "steps": ["left onto Oak Ave", "straight", "Oak & Pine", "right", "to bay B12"]}
// Steps: a road name (carry on along it, or turn onto it where it is met), "left|right|straight
// onto <road>", "left", "right", "straight", "u-turn" (at the next crossroads), a junction name
// (carry straight on to it; the next step is taken there), "to bay <name>" (last).
// A route that cannot be driven lawfully is refused with a RouteError saying why.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/map_model.h"

namespace game::map {

class RouteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RouteStart {
  std::string bay;   // either a bay ...
  std::string road;  // ... or a road, a distance along it from its first point, and a heading
  float along = 0;
  std::string heading = "forward";  // forward, backward, north, east, south or west
};

struct RouteRequest {
  RouteStart start;
  std::vector<std::string> steps;
};

struct RouteTurn {
  int turn = kNone;
  std::size_t point = 0;  // index of the route point where the turn begins
};

struct Route {
  static constexpr float kSpacing = 1.0f;  // metres between points, well inside 2 m

  std::vector<glm::vec3> points;
  std::vector<int> lanes;  // every lane driven, in order
  std::vector<RouteTurn> turns;
  int endBay = kNone;
  float reverseMetres = 0;  // a route out of a car park bay starts by backing out this far

  float length() const;
  std::vector<glm::vec2> groundPoints() const;  // [x, z] for the probe
};

RouteRequest parseRouteRequest(const nlohmann::json& value);
Route planRoute(const MapModel& map, const RouteRequest& request);

// The shortest lawful path between two lane positions, or into a bay from a lane position.
Route findRoute(const MapModel& map, const LanePosition& from, const LanePosition& to);
Route findRouteToBay(const MapModel& map, const LanePosition& from, int bay);

// The kerb-side lane of a road at `along` metres from its first point, heading as named.
LanePosition lanePositionOn(const MapModel& map, std::string_view road, float along,
                            std::string_view heading);

}  // namespace game::map
