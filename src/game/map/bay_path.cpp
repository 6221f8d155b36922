// Into and out of a bay. A car drives into a bay along the bay's own centre line: from its lane
// it curves onto that line and runs straight to the bay's centre. A kerb bay is entered with a
// gentle S from the lane behind it and left the same way ahead of it; a car park bay is left by
// backing straight out to the aisle.
#include <algorithm>
#include <cmath>

#include "game/map/route_plan.h"
#include "game/map/turn_curve.h"

namespace game::map {

namespace {

constexpr float kCurveStep = 0.5f;        // metres
constexpr float kKerbBayRunIn = 15.0f;    // metres of lane used to slide into a kerb bay
constexpr float kBayTurnRadius = 7.0f;    // metres: a car at half steering turns on about 6.7
constexpr float kStraightIntoBay = 0.5f;  // metres at least of straight line before the centre
constexpr float kParallelLimit = 1e-3f;

// Centre-line distance of the lane point level with `p`.
float levelWith(const MapModel& map, int lane, const glm::vec3& p) {
  return segmentOf(map, lane).centre.nearest(ground(p)).along;
}

// Centre-line distance moved by `metres` in the lane's direction of travel.
float ahead(const MapModel& map, int lane, float centreAlong, float metres) {
  return map.lanes()[static_cast<std::size_t>(lane)].forward ? centreAlong + metres
                                                             : centreAlong - metres;
}

float clampToLane(const MapModel& map, int lane, float centreAlong) {
  const float a = laneStartAlong(map, lane);
  const float b = laneEndAlong(map, lane);
  return std::clamp(centreAlong, std::min(a, b), std::max(a, b));
}

// Distance along the lane's line from `p` (heading `u`) to where the bay's centre line crosses.
float toBayLine(const glm::vec2& p, const glm::vec2& u, const glm::vec2& centre,
                const glm::vec2& h) {
  const float det = u.x * h.y - u.y * h.x;
  if (std::abs(det) < kParallelLimit) {
    return glm::dot(centre - p, u);
  }
  const glm::vec2 d = centre - p;
  return (d.x * h.y - d.y * h.x) / det;
}

}  // namespace

BayEntry bayEntry(const MapModel& map, int bayIndex, const BayApproach& approach) {
  const Bay& bay = map.bays()[static_cast<std::size_t>(bayIndex)];
  const int lane = approach.lane;
  const glm::vec2 h = bay.area.along;
  BayEntry entry;
  entry.approach = approach;
  if (bay.kind == BayKind::Parallel) {
    const float rear = levelWith(map, lane, bay.mouth());
    entry.legEnd = clampToLane(map, lane, ahead(map, lane, rear, -kKerbBayRunIn));
  } else {
    const float level = centreAlongOf(map, approach);
    const glm::vec2 p = ground(lanePoint(map, lane, level));
    const glm::vec2 u = laneDirection(map, lane, level);
    const float toLine = toBayLine(p, u, ground(bay.area.centre), h);
    const glm::vec2 cross = p + u * toLine;
    const float room = glm::distance(cross, ground(bay.area.centre)) - kStraightIntoBay;
    const float half = std::abs(signedAngle(u, h)) / 2;
    const float tangent = std::clamp(kBayTurnRadius * std::tan(half), 0.0f, std::max(room, 0.0f));
    entry.legEnd = clampToLane(map, lane, ahead(map, lane, level, toLine - tangent));
  }
  const glm::vec3 start = lanePoint(map, lane, entry.legEnd);
  entry.curve =
      turnCurve(start, laneDirection(map, lane, entry.legEnd), bay.area.centre, h, kCurveStep)
          .points();
  return entry;
}

BayExit bayExit(const MapModel& map, int bayIndex, const BayApproach& approach) {
  const Bay& bay = map.bays()[static_cast<std::size_t>(bayIndex)];
  const int lane = approach.lane;
  BayExit exit;
  if (bay.kind == BayKind::Parallel) {
    const glm::vec3 front =
        bay.area.centre + glm::vec3(bay.area.along.x, 0, bay.area.along.y) * bay.area.halfLength;
    exit.legStart =
        clampToLane(map, lane, ahead(map, lane, levelWith(map, lane, front), kKerbBayRunIn));
    exit.path = turnCurve(bay.area.centre, bay.area.along, lanePoint(map, lane, exit.legStart),
                          laneDirection(map, lane, exit.legStart), kCurveStep)
                    .points();
    return exit;
  }
  // Straight back along the bay's centre line until it meets the lane.
  const float level = centreAlongOf(map, approach);
  const glm::vec2 p = ground(lanePoint(map, lane, level));
  const glm::vec2 u = laneDirection(map, lane, level);
  const float toLine = toBayLine(p, u, ground(bay.area.centre), bay.area.along);
  exit.legStart = clampToLane(map, lane, ahead(map, lane, level, toLine));
  const glm::vec3 out = lanePoint(map, lane, exit.legStart);
  exit.path = {bay.area.centre, out};
  exit.reverseMetres = glm::distance(ground(bay.area.centre), ground(out));
  return exit;
}

}  // namespace game::map
