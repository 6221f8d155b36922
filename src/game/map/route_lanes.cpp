// Lane helpers for the route planners. Positions along a leg are centre-line distances of its
// road piece, so lanes side by side share one measure even on a curve.
#include "game/map/route_plan.h"

namespace game::map {

// `lane` must be a valid index; kNone is not checked for here or in the helpers below that index
// the lanes.
const Segment& segmentOf(const MapModel& map, int lane) {
  return map
      .segments()[static_cast<std::size_t>(map.lanes()[static_cast<std::size_t>(lane)].segment)];
}

// A forward lane runs towards the piece's end, any other towards its start.
int junctionAhead(const MapModel& map, int lane) {
  const Segment& seg = segmentOf(map, lane);
  return map.lanes()[static_cast<std::size_t>(lane)].forward ? seg.endJunction : seg.startJunction;
}

bool sameWay(const MapModel& map, int a, int b) {
  const Lane& la = map.lanes()[static_cast<std::size_t>(a)];
  const Lane& lb = map.lanes()[static_cast<std::size_t>(b)];
  return la.segment == lb.segment && la.forward == lb.forward;
}

// Keeps the order in which the segment lists its lanes.
std::vector<int> sameWayLanes(const MapModel& map, int lane) {
  std::vector<int> out;
  for (const int id : segmentOf(map, lane).lanes) {
    if (sameWay(map, lane, id)) {
      out.push_back(id);
    }
  }
  return out;
}

// Both ends are measured from the piece's first point, so a backward lane starts at the larger
// distance: with laneStart() 8 and laneEnd() 92 it runs from 92 down to 8.
float laneStartAlong(const MapModel& map, int lane) {
  const Segment& seg = segmentOf(map, lane);
  return map.lanes()[static_cast<std::size_t>(lane)].forward ? seg.laneStart() : seg.laneEnd();
}

float laneEndAlong(const MapModel& map, int lane) {
  const Segment& seg = segmentOf(map, lane);
  return map.lanes()[static_cast<std::size_t>(lane)].forward ? seg.laneEnd() : seg.laneStart();
}

// On that same piece, centre distance 60 is 52 m into a forward lane and 32 m into a backward one.
// A place before the lane's start gives a negative result.
float travelled(const MapModel& map, int lane, float centreAlong) {
  const float start = laneStartAlong(map, lane);
  return map.lanes()[static_cast<std::size_t>(lane)].forward ? centreAlong - start
                                                             : start - centreAlong;
}

// Goes through the point in space because a lane's path and the centre line differ in length on a
// curve, so the distance cannot be carried over directly.
float centreAlongOf(const MapModel& map, const LanePosition& position) {
  const Lane& lane = map.lanes()[static_cast<std::size_t>(position.lane)];
  const glm::vec3 p = lane.path.pointAt(position.along);
  return segmentOf(map, position.lane).centre.nearest(ground(p)).along;
}

// The offset is measured to the right of the piece's own direction, not of travel, so backward
// lanes need no change of sign here, unlike in laneDirection.
glm::vec3 lanePoint(const MapModel& map, int lane, float centreAlong) {
  const float offset = map.lanes()[static_cast<std::size_t>(lane)].offset;
  return segmentOf(map, lane).centre.offsetPointAt(centreAlong, offset);
}

glm::vec2 laneDirection(const MapModel& map, int lane, float centreAlong) {
  const glm::vec2 d = segmentOf(map, lane).centre.directionAt(centreAlong);
  return map.lanes()[static_cast<std::size_t>(lane)].forward ? d : -d;
}

}  // namespace game::map
