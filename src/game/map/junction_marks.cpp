// Stop lines across the arriving lanes of every crossroads approach, and the crossing
// rectangles in front of them.
#include "game/map/junction_sizes.h"
#include "game/map/network_builder.h"

namespace game::map {

namespace {

// Distance along the piece's centre line of a point `fromJunction` metres in from the arm's end.
float alongPiece(const Segment& seg, const Arm& arm, float fromJunction) {
  return arm.outwardIsForward ? fromJunction : seg.centre.length() - fromJunction;
}

void addStopLine(MapData& data, int junction, int armIndex) {
  const Arm& arm =
      data.junctions[static_cast<std::size_t>(junction)].arms[static_cast<std::size_t>(armIndex)];
  const Segment& seg = data.segments[static_cast<std::size_t>(arm.segment)];
  float low = 1e9f;
  float high = -1e9f;
  for (const int id : arm.lanesIn) {
    const Lane& lane = data.lanes[static_cast<std::size_t>(id)];
    low = std::min(low, lane.offset - lane.width / 2);
    high = std::max(high, lane.offset + lane.width / 2);
  }
  // Listed from the centre side of the road to the kerb side, whichever way the lanes run.
  const bool arrivingForward = !arm.outwardIsForward;
  const float inner = arrivingForward ? low : high;
  const float outer = arrivingForward ? high : low;
  const float along = alongPiece(seg, arm, arm.stopAt);
  StopLine line;
  line.junction = junction;
  line.arm = armIndex;
  line.from = seg.centre.offsetPointAt(along, inner);
  line.to = seg.centre.offsetPointAt(along, outer);
  line.mustStop = arm.control == Control::Stop || arm.control == Control::Signal;
  data.stopLines.push_back(line);
}

void addCrossing(MapData& data, int junction, int armIndex) {
  const Arm& arm =
      data.junctions[static_cast<std::size_t>(junction)].arms[static_cast<std::size_t>(armIndex)];
  const Segment& seg = data.segments[static_cast<std::size_t>(arm.segment)];
  const CrossSection& s = data.roads[static_cast<std::size_t>(seg.road)].section;
  const float along = alongPiece(seg, arm, arm.mouth + kCrossingGap + kCrossingWidth / 2);
  const float right = s.halfWidthRight();
  const float left = s.halfWidthLeft();
  Crossing crossing;
  crossing.junction = junction;
  crossing.arm = armIndex;
  crossing.area.centre = seg.centre.offsetPointAt(along, (right - left) / 2);
  crossing.area.along = rightOf(seg.centre.directionAt(along));
  crossing.area.halfLength = (right + left) / 2;
  crossing.area.halfWidth = kCrossingWidth / 2;
  data.crossings.push_back(crossing);
}

}  // namespace

void markJunctions(MapData& data) {
  for (std::size_t j = 0; j < data.junctions.size(); ++j) {
    const Junction& junction = data.junctions[j];
    for (std::size_t a = 0; a < junction.arms.size(); ++a) {
      const Arm& arm = junction.arms[a];
      if (junction.arms.size() >= 3 && !arm.lanesIn.empty()) {
        addStopLine(data, static_cast<int>(j), static_cast<int>(a));
      }
      if (arm.crossing) {
        addCrossing(data, static_cast<int>(j), static_cast<int>(a));
      }
    }
  }
}

}  // namespace game::map
