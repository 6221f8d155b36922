// Bays may not overlap, and each must sit beside a lane a car can turn in from: a kerb bay
// beside the lane it is parallel to, a car park bay beside an aisle on either side.
#include <algorithm>
#include <cmath>

#include "game/map/map_error.h"
#include "game/map/network_builder.h"

namespace game::map {

namespace {

constexpr float kOverlapTolerance = 0.05f;  // metres: bays that only touch are fine
constexpr float kReach = 8.0f;              // metres from a bay's mouth to its lane
constexpr float kParallelCos = 0.9f;        // a kerb bay runs within ~25 degrees of its lane
constexpr float kTurnInCos = -0.17f;        // no more than ~100 degrees to turn into a bay

void checkOverlaps(const MapData& data) {
  for (std::size_t a = 0; a < data.bays.size(); ++a) {
    for (std::size_t b = a + 1; b < data.bays.size(); ++b) {
      if (data.bays[a].area.overlaps(data.bays[b].area, kOverlapTolerance)) {
        throw MapError(data.source,
                       "bays '" + data.bays[a].name + "' and '" + data.bays[b].name + "' overlap");
      }
    }
  }
}

struct Candidate {
  BayApproach approach;
  bool rightSide = false;
  float distance = 0;
};

std::vector<BayApproach> approachesOf(const MapData& data, const Bay& bay) {
  const glm::vec2 mouth = ground(bay.mouth());
  const glm::vec2 centre = ground(bay.area.centre);
  std::vector<Candidate> found;
  for (std::size_t id = 0; id < data.lanes.size(); ++id) {
    const Lane& lane = data.lanes[id];
    const NearestPoint near = lane.path.nearest(mouth);
    if (near.distance > kReach) {
      continue;
    }
    const glm::vec2 u = lane.path.directionAt(near.along);
    const float facing = glm::dot(u, bay.area.along);
    const bool rightSide = glm::dot(centre - ground(near.point), rightOf(u)) > 0;
    const Segment& seg = data.segments[static_cast<std::size_t>(lane.segment)];
    const bool oneWay = data.roads[static_cast<std::size_t>(seg.road)].section.oneWay;
    const bool fits = bay.kind == BayKind::Parallel ? facing > kParallelCos && (rightSide || oneWay)
                                                    : facing > kTurnInCos;
    if (fits) {
      found.push_back({{static_cast<int>(id), near.along}, rightSide, near.distance});
    }
  }
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    if (a.rightSide != b.rightSide) {
      return a.rightSide;
    }
    return a.distance < b.distance;
  });
  std::vector<BayApproach> out;
  out.reserve(found.size());
  for (const Candidate& c : found) {
    out.push_back(c.approach);
  }
  return out;
}

}  // namespace

void linkBays(MapData& data) {
  checkOverlaps(data);
  for (Bay& bay : data.bays) {
    bay.approaches = approachesOf(data, bay);
    if (bay.approaches.empty()) {
      throw MapError(data.source, "bay '" + bay.name + "' has no lane beside it to drive in from");
    }
  }
}

}  // namespace game::map
