// Junction corners. Between two neighbouring arms the kerb leaves one road's edge, bends round a
// circle of the junction's corner radius and joins the next road's edge; the road pieces stop at
// their mouths, where the bend begins. Where the arms open wider than a straight line (the far
// side of a T, the outside of a bend, a turning head) the kerb runs round the junction's centre.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/map/junction_sizes.h"
#include "game/map/map_error.h"
#include "game/map/network_builder.h"

namespace game::map {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;
// Corners opening wider than this get no fillet: the kerb lines would not meet.
constexpr float kFilletLimit = 170.0f * kPi / 180.0f;
constexpr float kArcStep = 10.0f * kPi / 180.0f;  // radians per kerb point on a curve
constexpr float kMinLaneLength = 2.0f;
constexpr float kSamePoint = 1e-3f;

glm::vec3 at(const Junction& j, const glm::vec2& p) {
  return {p.x, j.centre.y, p.y};
}

void push(std::vector<glm::vec3>& line, const glm::vec3& p) {
  if (line.empty() || glm::distance(line.back(), p) > kSamePoint) {
    line.push_back(p);
  }
}

void pushArc(std::vector<glm::vec3>& line, const Junction& j, const glm::vec2& centre, float from,
             float sweep, float radiusFrom, float radiusTo) {
  const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kArcStep)));
  for (int k = 0; k <= steps; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(steps);
    const float angle = from + sweep * t;
    const float radius = radiusFrom + (radiusTo - radiusFrom) * t;
    push(line, at(j, centre + radius * glm::vec2(std::cos(angle), std::sin(angle))));
  }
}

struct CornerCut {
  float onLeftArm = 0;   // tangent distance along the first arm's left edge
  float onRightArm = 0;  // along the next arm's right edge
  std::vector<glm::vec3> curve;
};

// A fillet between arm a's left edge and arm b's right edge.
CornerCut fillet(const Junction& j, const Arm& a, const Arm& b) {
  const glm::vec2 c = ground(j.centre);
  const float r = j.cornerRadius;
  const glm::vec2 na = leftOf(a.outward);
  const glm::vec2 nb = rightOf(b.outward);
  // Centre = (wa + r) na + t a = (wb + r) nb + s b, solved for t and s.
  const glm::vec2 rhs = (b.halfRight + r) * nb - (a.halfLeft + r) * na;
  const float det = -a.outward.x * b.outward.y + b.outward.x * a.outward.y;
  float t = (-rhs.x * b.outward.y + b.outward.x * rhs.y) / det;
  float s = (a.outward.x * rhs.y - a.outward.y * rhs.x) / det;
  t = std::max(t, 0.0f);
  s = std::max(s, 0.0f);
  const glm::vec2 centre = c + (a.halfLeft + r) * na + t * a.outward;
  const glm::vec2 from = -na;
  const glm::vec2 to = -nb;
  float sweep = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
  // The kerb turns clockwise round the fillet's centre as it goes round the junction.
  while (sweep > 0) {
    sweep -= kTwoPi;
  }
  CornerCut cut{t, s, {}};
  pushArc(cut.curve, j, centre, std::atan2(from.y, from.x), sweep, r, r);
  return cut;
}

// Round the junction's centre from arm a's left edge to arm b's right edge.
CornerCut roundCentre(const Junction& j, const Arm& a, const Arm& b, float opening) {
  CornerCut cut;
  const float from = a.angle + kPi / 2;
  const float sweep = std::max(opening - kPi, 0.0f);
  pushArc(cut.curve, j, ground(j.centre), from, sweep, a.halfLeft, b.halfRight);
  return cut;
}

glm::vec3 edgePoint(const Junction& j, const Arm& arm, float along, bool left) {
  const glm::vec2 side =
      left ? leftOf(arm.outward) * arm.halfLeft : rightOf(arm.outward) * arm.halfRight;
  return at(j, ground(j.centre) + arm.outward * along + side);
}

float openingAfter(const Junction& j, std::size_t i) {
  if (j.arms.size() == 1) {
    return kTwoPi;
  }
  const Arm& next = j.arms[(i + 1) % j.arms.size()];
  float opening = next.angle - j.arms[i].angle;
  while (opening <= 0) {
    opening += kTwoPi;
  }
  return opening;
}

void shapeJunction(Junction& j) {
  const std::size_t n = j.arms.size();
  std::vector<CornerCut> cuts;
  for (std::size_t i = 0; i < n; ++i) {
    const float opening = openingAfter(j, i);
    const Arm& a = j.arms[i];
    const Arm& b = j.arms[(i + 1) % n];
    cuts.push_back(opening < kFilletLimit ? fillet(j, a, b) : roundCentre(j, a, b, opening));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const float before = cuts[(i + n - 1) % n].onRightArm;
    j.arms[i].mouth = std::max(cuts[i].onLeftArm, before);
  }
  j.corners.clear();
  j.outline.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    Corner corner;
    corner.fromArm = static_cast<int>(i);
    corner.toArm = static_cast<int>(next);
    push(corner.kerbLine, edgePoint(j, j.arms[i], j.arms[i].mouth, true));
    for (const glm::vec3& p : cuts[i].curve) {
      push(corner.kerbLine, p);
    }
    push(corner.kerbLine, edgePoint(j, j.arms[next], j.arms[next].mouth, false));
    for (const glm::vec3& p : corner.kerbLine) {
      j.outline.push_back(ground(p));
    }
    j.corners.push_back(std::move(corner));
  }
}

void setStops(Junction& j) {
  const bool crossroads = j.arms.size() >= 3;
  for (Arm& arm : j.arms) {
    arm.stopAt = arm.mouth;
    if (crossroads || arm.crossing) {
      arm.stopAt += kStopGap + (arm.crossing ? kCrossingGap + kCrossingWidth : 0.0f);
    }
  }
}

}  // namespace

void shapeJunctions(MapData& data) {
  for (Junction& j : data.junctions) {
    shapeJunction(j);
    setStops(j);
    for (const Arm& arm : j.arms) {
      Segment& seg = data.segments[static_cast<std::size_t>(arm.segment)];
      (arm.outwardIsForward ? seg.startMouth : seg.endMouth) = arm.mouth;
      (arm.outwardIsForward ? seg.startStop : seg.endStop) = arm.stopAt;
    }
  }
  for (const Segment& seg : data.segments) {
    if (seg.laneEnd() - seg.laneStart() < kMinLaneLength) {
      throw MapError(data.source, "road '" + data.roads[static_cast<std::size_t>(seg.road)].name +
                                      "' is too short between its junctions for their corners");
    }
  }
}

}  // namespace game::map
