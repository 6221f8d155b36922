// Laying a road user's path on the map.
#include "game/traffic/road_paths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/levels/level_geometry.h"
#include "game/map/road_geometry.h"

namespace game::traffic {

namespace {

struct Stretch {
  const map::Road* road = nullptr;
  int segment = map::kNone;
  bool forward = true;
  float start = 0;  // along the road, where travel begins
  float end = 0;
};

Stretch stretchOf(const map::MapModel& map, const levels::RuleLine& line, float from, float to) {
  Stretch s;
  const int road = map.findRoad(line.road);
  if (road == map::kNone) {
    return s;
  }
  s.road = &map.roads()[static_cast<std::size_t>(road)];
  s.forward = levels::headsForward(*s.road, from, line.heading);
  s.start = s.forward ? from : to;
  s.end = s.forward ? to : from;
  s.segment = levels::segmentAt(map, road, s.start);
  if (s.segment == map::kNone) {
    // The stretch begins inside a junction: its first piece of road is the one travel reaches
    // first beyond it.
    const auto open = levels::openStretches(map, road, std::min(from, to), std::max(from, to));
    if (!open.empty()) {
      s.segment = s.forward ? open.front().segment : open.back().segment;
    }
  }
  return s;
}

// The lane of the stretch's direction `inward` lanes in from the outermost (or the innermost
// there is, on a road with fewer).
const map::Lane* laneOf(const map::MapModel& map, const Stretch& s, int inward) {
  if (s.segment == map::kNone) {
    return nullptr;
  }
  std::vector<const map::Lane*> lanes;
  for (int index : map.segments()[static_cast<std::size_t>(s.segment)].lanes) {
    const map::Lane& lane = map.lanes()[static_cast<std::size_t>(index)];
    if (lane.forward == s.forward) {
      lanes.push_back(&lane);
    }
  }
  if (lanes.empty()) {
    return nullptr;
  }
  std::sort(lanes.begin(), lanes.end(),
            [](const map::Lane* a, const map::Lane* b) { return a->index > b->index; });
  return lanes[std::min<std::size_t>(static_cast<std::size_t>(inward), lanes.size() - 1)];
}

const map::Lane* outerLane(const map::MapModel& map, const Stretch& s) {
  return laneOf(map, s, 0);
}

map::Polyline alongLane(const Stretch& s, const map::Lane* lane, float offset) {
  if (lane == nullptr) {
    return {};
  }
  const map::Polyline path = offset != 0 ? lane->path.offset(offset) : lane->path;
  const float a = path.nearest(map::ground(s.road->centre.pointAt(s.start))).along;
  const float b = path.nearest(map::ground(s.road->centre.pointAt(s.end))).along;
  return path.slice(a, std::max(a, b));
}

map::Polyline onLane(const map::MapModel& map, const levels::RuleLine& line, float offset) {
  const Stretch s = stretchOf(map, line, line.from, line.to);
  return alongLane(s, outerLane(map, s), offset);
}

// Points `offset` metres right of the road's centre line (in its own direction), `lift` above
// it, from where the stretch's travel begins to where it ends.
map::Polyline alongCentre(const Stretch& s, float offset, float lift) {
  const float length = std::abs(s.end - s.start);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kPathStep)));
  std::vector<glm::vec3> points;
  for (int i = 0; i <= steps; ++i) {
    const float along = s.start + (s.end - s.start) * static_cast<float>(i) / steps;
    points.push_back(s.road->centre.offsetPointAt(along, offset) + glm::vec3(0, lift, 0));
  }
  return map::Polyline(std::move(points));
}

float pavementOffset(const map::CrossSection& section, bool forward) {
  const float kerb = levels::kerbOffset(section, forward);
  const float out = section.kerb + section.verge + std::max(section.pavement, 1.0f) / 2;
  return kerb + (kerb >= 0 ? out : -out);
}

}  // namespace

map::Polyline lanePath(const map::MapModel& map, const levels::RuleLine& line) {
  return onLane(map, line, 0);
}

map::Polyline besideLanePath(const map::MapModel& map, const levels::RuleLine& line) {
  const Stretch s = stretchOf(map, line, line.from, line.to);
  return alongLane(s, laneOf(map, s, 1), 0);
}

map::Polyline cyclePath(const map::MapModel& map, const levels::RuleLine& line) {
  const Stretch s = stretchOf(map, line, line.from, line.to);
  const map::Lane* lane = outerLane(map, s);
  if (lane == nullptr) {
    return {};
  }
  // Along the road's centre line rather than one lane's path, so that the ride goes on over the
  // junctions of the stretch instead of ending where the first piece of road does.
  const float towardKerb = lane->width / 2 - kCycleFromEdge;
  return alongCentre(s, lane->offset + (s.forward ? towardKerb : -towardKerb), 0);
}

map::Polyline pavementPath(const map::MapModel& map, const levels::RuleLine& line) {
  const Stretch s = stretchOf(map, line, line.from, line.to);
  if (s.road == nullptr) {
    return {};
  }
  return alongCentre(s, pavementOffset(s.road->section, s.forward), map::kKerbHeight);
}

map::Polyline thereAndBack(const map::Polyline& path) {
  std::vector<glm::vec3> points = path.points();
  const auto& back = path.points();
  for (auto it = back.rbegin() + 1; it != back.rend(); ++it) {
    points.push_back(*it);
  }
  return map::Polyline(std::move(points));
}

CrossingWalk crossingWalk(const map::MapModel& map, const levels::RuleLine& line) {
  CrossingWalk walk;
  const Stretch s = stretchOf(map, line, line.at, line.at);
  if (s.road == nullptr) {
    return walk;
  }
  const map::Polyline& centre = s.road->centre;
  const float at =
      std::clamp(line.at + (s.forward ? kCrossingAhead : -kCrossingAhead), 0.0f, centre.length());
  const map::CrossSection& section = s.road->section;
  const float right = levels::kerbOffset(section, s.forward);
  const float left = levels::kerbOffset(section, !s.forward);
  const float set = section.kerb + kKerbSetBack;
  const glm::vec3 lift(0, map::kKerbHeight, 0);
  walk.from = centre.offsetPointAt(at, right + (right >= 0 ? set : -set)) + lift;
  walk.to = centre.offsetPointAt(at, left + (left >= 0 ? set : -set)) + lift;
  const glm::vec2 travel = centre.directionAt(at) * (s.forward ? 1.0f : -1.0f);
  walk.travelHeading = map::headingOf(travel);
  walk.heading = map::headingOf(map::ground(walk.to) - map::ground(walk.from));
  return walk;
}

}  // namespace game::traffic
