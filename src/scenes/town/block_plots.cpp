/*
 * Turns an area's outline into edges with inward directions and hands out building plots inside
 * it, first come, first served. A caller picks an edge, gets a footprint from `facing` and offers
 * it to `claim`, which tests it against the outline, the roads and the plots already taken. The
 * list of taken plots is the shared state: `claim` adds to it and `clear` reads it, so the order
 * of claims decides who gets the ground.
 */
#include "scenes/town/block_plots.h"

#include <algorithm>

namespace scenes::town {

namespace {

using game::map::Rect;

constexpr float kStreetReach = 24.0f;  // metres from an edge to a road's centre line

// Shoelace sum, positive when the points run counter-clockwise: (0,0), (1,0), (1,1), (0,1) gives
// +1 and the reverse order gives -1.
float signedArea(const std::vector<glm::vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  }
  return area / 2;
}

bool nearStreet(const game::map::MapModel& map, const glm::vec2& p) {
  for (const auto& road : map.roads()) {
    if (road.centre.nearest(p).distance < kStreetReach) {
      return true;
    }
  }
  return false;
}

constexpr float kRoadsideMargin = 1.0f;  // metres kept clear beyond a road's kerbs

// True when no point of the rectangle stands on a road: every building keeps off the
// carriageway and its kerbs, even where an area's outline runs across a street.
bool offTheRoads(const game::map::MapModel& map, const Rect& r) {
  std::vector<glm::vec2> probes = r.corners();
  probes.emplace_back(r.centre.x, r.centre.z);
  // Adds the middle of each side. The centre went in at index 4, so 0 to 3 are still the corners,
  // which must come in order round the rectangle for neighbours to share a side.
  for (std::size_t i = 0; i < 4; ++i) {
    probes.push_back((probes[i] + probes[(i + 1) % 4]) * 0.5f);
  }
  for (const auto& road : map.roads()) {
    const float reach =
        std::max(road.section.halfWidthLeft(), road.section.halfWidthRight()) + kRoadsideMargin;
    for (const glm::vec2& p : probes) {
      if (road.centre.nearest(p).distance < reach) {
        return false;
      }
    }
  }
  return true;
}

Rect rectOf(const Footprint& f, float gap) {
  Rect r;
  r.centre = f.base;
  r.along = f.front;
  r.halfLength = f.depth / 2 + gap;
  r.halfWidth = f.width / 2 + gap;
  return r;
}

}  // namespace

// Keeps references to the map and the area, so both must outlive the block. The outline needs at
// least one point, since the bounds start from it.
Block::Block(const game::map::MapModel& map, const game::map::Area& area) : map_(map), area_(area) {
  const auto& o = area.outline;
  const bool counterClockwise = signedArea(o) > 0;
  min_ = max_ = o.front();
  for (std::size_t i = 0; i < o.size(); ++i) {
    min_ = glm::min(min_, o[i]);
    max_ = glm::max(max_, o[i]);
    BlockEdge e;
    e.a = o[i];
    e.b = o[(i + 1) % o.size()];
    e.length = glm::distance(e.a, e.b);
    // A repeated point, such as a closing copy of the first, makes an edge without direction;
    // dividing by its length would spoil `along` and `inward`.
    if (e.length < 1e-3f) {
      continue;
    }
    e.along = (e.b - e.a) / e.length;
    // With x east and z north, the inside of a counter-clockwise outline lies to the left.
    e.inward =
        counterClockwise ? glm::vec2(-e.along.y, e.along.x) : glm::vec2(e.along.y, -e.along.x);
    const glm::vec2 mid = (e.a + e.b) * 0.5f;
    // Probes 2 m outside the middle of the edge, so a long edge is judged by its midpoint alone.
    e.facesStreet = nearStreet(map, mid - e.inward * 2.0f);
    edges_.push_back(e);
  }
}

bool Block::contains(const glm::vec2& p) const {
  const auto& o = area_.outline;
  bool inside = false;
  // Counts the edges crossed by a ray toward +x; an odd count is inside. The unequal comparison
  // skips level edges, which also keeps the division from having a zero divisor.
  for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    if ((o[i].y > p.y) != (o[j].y > p.y) &&
        p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

bool Block::claim(const Footprint& f, float gap) {
  const Rect r = rectOf(f, 0);
  for (const glm::vec2& corner : r.corners()) {
    if (!contains(corner)) {
      return false;
    }
  }
  if (!offTheRoads(map_, r)) {
    return false;
  }
  const Rect padded = rectOf(f, gap);
  for (const Rect& other : claimed_) {
    if (padded.overlaps(other, 0.0f)) {
      return false;
    }
  }
  // Stores the bare rectangle, not the padded one, so the space between two plots is the
  // newcomer's gap and not the sum of both. A refused footprint leaves the list as it was.
  claimed_.push_back(r);
  return true;
}

bool Block::clear(const glm::vec2& p, float gap) const {
  return std::none_of(claimed_.begin(), claimed_.end(), [&](const Rect& r) {
    Rect padded = r;
    padded.halfLength += gap;
    padded.halfWidth += gap;
    return padded.contains(p);
  });
}

// Middle of the bounding box, which for an L-shaped outline can lie outside the block.
glm::vec2 Block::centre() const {
  return (min_ + max_) * 0.5f;
}

Footprint Block::facing(const BlockEdge& edge, float at, float width, float depth, float setback) {
  Footprint f;
  // The base is the middle of the footprint, so half the depth is added: setback 8 and depth 14
  // put it 15 m in, with the front wall at 8 m. Height stays 0 until the footprint is stood on the
  // ground.
  const glm::vec2 p = edge.a + edge.along * at + edge.inward * (setback + depth / 2);
  f.base = {p.x, 0, p.y};
  f.front = -edge.inward;
  f.width = width;
  f.depth = depth;
  return f;
}

}  // namespace scenes::town
