/*
 * Turns the words of a level file into measures on the map's roads. Positions along a road are
 * metres from its first point, and positions across it are signed offsets, positive to the right
 * of the point order and negative to the left. Lanes are picked by travel direction and their
 * edges merged or compared to give a zone's band, while junctions are cut out of a road's length.
 * A place that does not fit the road raises PlaceError, whose reason is worded to follow the name
 * of the spot or rule.
 */
#include "game/levels/level_geometry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game::levels {

namespace {

constexpr float kLineHalfWidth = 0.3f;  // m either side of a painted line the car must not cross

constexpr std::array<std::pair<std::string_view, float>, 4> kCompass{
    {{"north", 0}, {"east", 90}, {"south", 180}, {"west", 270}}};

struct LaneBand {
  float low;
  float high;
  int index;
};

// Collects the lanes of one direction, ordered by index, which the LaneLine case relies on to find
// the line beside the first lane. A lane at offset 1.75 with width 3.5 covers 0 to 3.5.
std::vector<LaneBand> lanesOf(const map::MapModel& map, int segment, bool forward) {
  std::vector<LaneBand> bands;
  for (int lane : map.segments()[static_cast<std::size_t>(segment)].lanes) {
    const map::Lane& l = map.lanes()[static_cast<std::size_t>(lane)];
    if (l.forward == forward) {
      bands.push_back({l.offset - l.width / 2, l.offset + l.width / 2, l.index});
    }
  }
  std::sort(bands.begin(), bands.end(),
            [](const LaneBand& a, const LaneBand& b) { return a.index < b.index; });
  return bands;
}

// Needs at least one band, as it reads the front; callers handle an empty list first.
std::pair<float, float> span(const std::vector<LaneBand>& bands) {
  float low = bands.front().low;
  float high = bands.front().high;
  for (const LaneBand& b : bands) {
    low = std::min(low, b.low);
    high = std::max(high, b.high);
  }
  return {low, high};
}

}  // namespace

bool headsForward(const map::Road& road, float along, const std::string& heading) {
  if (heading == "forward") {
    return true;
  }
  if (heading == "backward") {
    return false;
  }
  for (const auto& [name, degrees] : kCompass) {
    if (heading == name) {
      // Less than a quarter turn between road and compass word counts as forward, and so does an
      // exact right angle. For "north", a road bearing 60 degrees runs forward and one bearing 100
      // runs backward.
      return glm::dot(road.centre.directionAt(along), map::directionOf(degrees)) >= 0;
    }
  }
  throw PlaceError{"has unknown heading '" + heading +
                   "' (forward, backward, north, east, south or west)"};
}

float kerbOffset(const map::CrossSection& section, bool forward) {
  return forward ? section.halfWidthRight() : -section.halfWidthLeft();
}

std::pair<float, float> acrossBand(const map::MapModel& map, int segment, Across across,
                                   bool forward) {
  const map::Segment& piece = map.segments()[static_cast<std::size_t>(segment)];
  const map::CrossSection& section = map.roads()[static_cast<std::size_t>(piece.road)].section;
  const std::pair<float, float> carriageway{-section.halfWidthLeft(), section.halfWidthRight()};
  const std::vector<LaneBand> lanes = lanesOf(map, segment, forward);
  switch (across) {
    case Across::CentreLine: {
      // A median of 2 m gives a band from -1.3 to 1.3.
      const float half = section.median / 2 + kLineHalfWidth;
      return {-half, half};
    }
    case Across::Carriageway:
      return carriageway;
    case Across::Lanes:
      // Against a one-way street no lane runs: the whole carriageway is the wrong way.
      return lanes.empty() ? carriageway : span(lanes);
    case Across::LaneLine: {
      if (lanes.size() < 2) {
        throw PlaceError{"needs a road with two lanes or more that way"};
      }
      // The first lane's side away from the centre: its high edge for forward traffic, its low
      // edge for the other way, where offsets fall towards the kerb.
      const float line = forward ? lanes[0].high : lanes[0].low;
      return {line - kLineHalfWidth, line + kLineHalfWidth};
    }
    case Across::Edge: {
      if (lanes.empty()) {
        throw PlaceError{"has no lanes that way"};
      }
      const auto [low, high] = span(lanes);
      const float outer = forward ? high : low;
      const float kerb = kerbOffset(section, forward);
      const float inner = forward ? outer - kLineHalfWidth : outer + kLineHalfWidth;
      // Reaches to the kerb when there is more than 0.3 m beyond the lanes, otherwise mirrors the
      // inner side to keep a usable width. With the outer lane edge at 7, a kerb at 9 gives 6.7 to
      // 9, and a kerb at 7.2 gives 6.7 to 7.3.
      const float wide = std::abs(kerb - outer) > kLineHalfWidth ? kerb : outer - (inner - outer);
      return {std::min(inner, wide), std::max(inner, wide)};
    }
  }
  return carriageway;
}

// Clips the wanted range against each piece's lane part. A piece starting at 100 with lanes from 8
// to 92 is open from 108 to 192, so asking for 150 to 300 yields 150 to 192.
std::vector<OpenStretch> openStretches(const map::MapModel& map, int road, float from, float to) {
  const map::Road& r = map.roads()[static_cast<std::size_t>(road)];
  std::vector<OpenStretch> open;
  for (std::size_t i = 0; i < r.segments.size(); ++i) {
    const map::Segment& piece = map.segments()[static_cast<std::size_t>(r.segments[i])];
    const float start = r.segmentStart[i] + piece.laneStart();
    const float end = r.segmentStart[i] + piece.laneEnd();
    const float low = std::max(start, from);
    const float high = std::min(end, to);
    if (high > low) {
      open.push_back({r.segments[i], low, high});
    }
  }
  return open;
}

int segmentAt(const map::MapModel& map, int road, float along) {
  // Asks for a centimetre of road, since openStretches drops stretches of no length and a bare
  // point would match nothing.
  for (const OpenStretch& s : openStretches(map, road, along, along + 0.01f)) {
    return s.segment;
  }
  return map::kNone;
}

}  // namespace game::levels
