// Where is a point: on which lane, road or junction, and is a heading the wrong way down a
// one-way street. The district is small enough to scan; a grid index can come with the town.
#include <cmath>

#include "game/map/map_model.h"

namespace game::map {

namespace {

constexpr float kAgainstCos = 0.0f;  // more than 90 degrees off the road's direction

// Even-odd rule: counts the edges crossed by a ray from the point toward +x, and an odd count
// means inside.
bool insidePolygon(const std::vector<glm::vec2>& polygon, const glm::vec2& p) {
  bool inside = false;
  // For an empty polygon size() - 1 wraps round, but the loop condition fails before j is used,
  // and the answer is false.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[j];
    // An edge counts when one end is above the point and the other is not. A corner shared by two
    // edges is therefore not counted twice, and level edges drop out before the division by their
    // zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

std::optional<LaneHit> MapModel::nearestLane(const glm::vec2& point, float maxDistance) const {
  std::optional<LaneHit> best;
  for (std::size_t id = 0; id < data_.lanes.size(); ++id) {
    const Polyline& path = data_.lanes[id].path;
    const NearestPoint near = path.nearest(point);
    // A lane exactly at maxDistance still qualifies; of equally near lanes the lowest index wins.
    if (near.distance > maxDistance || (best && near.distance >= best->distance)) {
      continue;
    }
    LaneHit hit;
    hit.lane = static_cast<int>(id);
    hit.along = near.along;
    hit.distance = near.distance;
    hit.lateral = near.lateral;
    hit.direction = path.directionAt(near.along);
    hit.heading = headingOf(hit.direction);
    best = hit;
  }
  return best;
}

int MapModel::segmentAt(const glm::vec2& point) const {
  for (std::size_t s = 0; s < data_.segments.size(); ++s) {
    const Segment& seg = data_.segments[s];
    const CrossSection& section = data_.roads[static_cast<std::size_t>(seg.road)].section;
    const NearestPoint near = seg.centre.nearest(point);
    // The stretches inside the mouths belong to the junctions, so a point there matches no
    // segment.
    const bool alongInside =
        near.along >= seg.startMouth && near.along <= seg.centre.length() - seg.endMouth;
    // The two sides can differ, for example with parking on one side, so the sign of the lateral
    // picks the width.
    const float half = near.lateral >= 0 ? section.halfWidthRight() : section.halfWidthLeft();
    if (alongInside && std::abs(near.lateral) <= half) {
      return static_cast<int>(s);
    }
  }
  return kNone;
}

int MapModel::roadAt(const glm::vec2& point) const {
  const int segment = segmentAt(point);
  return segment == kNone ? kNone : data_.segments[static_cast<std::size_t>(segment)].road;
}

int MapModel::junctionAt(const glm::vec2& point) const {
  for (std::size_t j = 0; j < data_.junctions.size(); ++j) {
    if (insidePolygon(data_.junctions[j].outline, point)) {
      return static_cast<int>(j);
    }
  }
  return kNone;
}

bool MapModel::againstOneWay(const glm::vec2& point, float headingDegrees) const {
  const int segment = segmentAt(point);
  if (segment == kNone) {
    return false;
  }
  const Segment& seg = data_.segments[static_cast<std::size_t>(segment)];
  if (!data_.roads[static_cast<std::size_t>(seg.road)].section.oneWay) {
    return false;
  }
  const glm::vec2 along = seg.centre.directionAt(seg.centre.nearest(point).along);
  // Only the sign matters: on a road running north, heading 180 gives a negative product and true,
  // heading 45 a positive one and false.
  return glm::dot(along, directionOf(headingDegrees)) < kAgainstCos;
}

}  // namespace game::map
