// Lanes keep right: forward lanes lie right of the centre line and backward lanes left of it,
// numbered from the centre (or the left kerb of a one-way road) outward.
#include "game/map/network_builder.h"

namespace game::map {

namespace {

float laneOffset(const CrossSection& s, bool forward, int index) {
  const float across = s.laneWidth * (static_cast<float>(index) + 0.5f);
  if (s.oneWay) {
    return -static_cast<float>(s.lanesForward) * s.laneWidth / 2 + across;
  }
  const float fromCentre = s.median / 2 + across;
  return forward ? fromCentre : -fromCentre;
}

void addLanes(MapData& data, int segmentIndex, bool forward) {
  Segment& seg = data.segments[static_cast<std::size_t>(segmentIndex)];
  const CrossSection& s = data.roads[static_cast<std::size_t>(seg.road)].section;
  const int count = forward ? s.lanesForward : s.lanesBackward;
  for (int i = 0; i < count; ++i) {
    Lane lane;
    lane.segment = segmentIndex;
    lane.forward = forward;
    lane.index = i;
    lane.count = count;
    lane.offset = laneOffset(s, forward, i);
    lane.width = s.laneWidth;
    lane.hov = s.hovLane && i == 0;
    // A backward lane is right of the reversed centre line by as much as it is left of the
    // forward one.
    lane.path = forward ? seg.centre.slice(seg.laneStart(), seg.laneEnd()).offset(lane.offset)
                        : seg.centre.slice(seg.laneEnd(), seg.laneStart()).offset(-lane.offset);
    seg.lanes.push_back(static_cast<int>(data.lanes.size()));
    data.lanes.push_back(std::move(lane));
  }
}

}  // namespace

void buildLanes(MapData& data) {
  for (std::size_t s = 0; s < data.segments.size(); ++s) {
    addLanes(data, static_cast<int>(s), true);
    addLanes(data, static_cast<int>(s), false);
  }
  for (Junction& junction : data.junctions) {
    for (Arm& arm : junction.arms) {
      for (const int id : data.segments[static_cast<std::size_t>(arm.segment)].lanes) {
        const Lane& lane = data.lanes[static_cast<std::size_t>(id)];
        // Lanes running the way the arm leaves the junction leave it; the others arrive.
        (lane.forward == arm.outwardIsForward ? arm.lanesOut : arm.lanesIn).push_back(id);
      }
    }
  }
}

}  // namespace game::map
