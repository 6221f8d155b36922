#pragma once
// The inside of a route before it becomes points: stretches of one road piece in one direction
// (legs), the turns between them, and any extra path before the first leg (leaving a bay) or
// after the last (entering one).
#include <vector>

#include "game/map/route.h"

namespace game::map {

struct Leg {
  int entryLane = kNone;
  int exitLane = kNone;  // a lane beside it when the leg changes lanes on the way
  float from = 0;        // along the piece's centre line
  float to = 0;
  int turnAfter = kNone;
};

struct RoutePlan {
  std::vector<glm::vec3> lead;
  std::vector<Leg> legs;
  std::vector<glm::vec3> tail;
  float reverseMetres = 0;
  int endBay = kNone;
};

Route assembleRoute(const MapModel& map, const RoutePlan& plan);

// Lane helpers shared by the planners.
const Segment& segmentOf(const MapModel& map, int lane);
// The junction a lane runs into, or kNone at a dead end.
int junctionAhead(const MapModel& map, int lane);
// Lanes beside this one running the same way, itself included, innermost first.
std::vector<int> sameWayLanes(const MapModel& map, int lane);
bool sameWay(const MapModel& map, int a, int b);
// Centre-line distance of the lane's start and end, in the piece's own direction.
float laneStartAlong(const MapModel& map, int lane);
float laneEndAlong(const MapModel& map, int lane);
// How far a centre-line distance is past the lane's start, in the direction of travel.
float travelled(const MapModel& map, int lane, float centreAlong);
// Centre-line distance of a position given along the lane's own path.
float centreAlongOf(const MapModel& map, const LanePosition& position);
// The point of a lane at a centre-line distance.
glm::vec3 lanePoint(const MapModel& map, int lane, float centreAlong);
glm::vec2 laneDirection(const MapModel& map, int lane, float centreAlong);

// Entering a bay from its approach lane: the leg's end on the lane and the curve after it.
struct BayEntry {
  LanePosition approach;
  float legEnd = 0;  // centre-line distance where the curve into the bay leaves the lane
  std::vector<glm::vec3> curve;
};
BayEntry bayEntry(const MapModel& map, int bay, const BayApproach& approach);

// Leaving a bay onto its approach lane: the path to the lane and where the leg begins.
struct BayExit {
  std::vector<glm::vec3> path;
  float legStart = 0;
  float reverseMetres = 0;
};
BayExit bayExit(const MapModel& map, int bay, const BayApproach& approach);

}  // namespace game::map
