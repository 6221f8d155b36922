// Placing a rule line's zone on the map: volumes that cover what the kind judges, the sign at
// the kerb facing the traffic it speaks to, and the paint the kind lays.
#include "game/levels/zone_placement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "game/levels/level_geometry.h"
#include "game/levels/level_loader.h"

namespace game::levels {

namespace {

constexpr float kZoneHeight = 3.0f;        // m: tall enough for any car's body
constexpr float kPieceLength = 10.0f;      // m: a curved stretch is boxed this finely
constexpr float kGateLength = 3.0f;        // m along the road
constexpr float kArmDepth = 3.0f;          // m before the stop line
constexpr float kSignSetBack = 0.9f;       // m behind the kerb face, on the pavement
constexpr float kSignAhead = 2.0f;         // m before where the zone begins
constexpr float kStopDepth = 6.0f;         // m before a stop line where a stop counts
constexpr float kPastLine = 1.0f;          // m past the stop line where the stopper begins
constexpr float kStopperDepth = 2.0f;      // m
constexpr float kFlaggerApproach = 15.0f;  // m before the flagger where a car may stop
constexpr float kFlaggerBeyond = 8.0f;     // m past the flagger that its zone still covers
constexpr float kGroundReach = 40.0f;      // m from a lane that a box still takes its height from
constexpr float kArmSignBack = 1.0f;       // m behind the stop line
// m behind the stop line: clear of a sign the town puts up there for the junction's control
constexpr float kTurnSignBack = 5.0f;
constexpr float kLeftTurnFit = 0.7f;  // cosine: how nearly a turn must run to the left

const map::Road& roadNamed(const map::MapModel& map, const std::string& name, int& index) {
  index = map.findRoad(name);
  if (index == map::kNone) {
    throw PlaceError{"names unknown road '" + name + "'"};
  }
  return map.roads()[static_cast<std::size_t>(index)];
}

float facingAgainst(const glm::vec2& travel) {
  return map::headingOf(-travel);
}

// A sign on the kerb right of traffic running `travel`, at `point` of the centre line.
SignPost signAt(const map::Road& road, float along, bool forward, const std::string& picture) {
  const float kerb = kerbOffset(road.section, forward);
  const float side =
      forward ? kerb + road.section.kerb + kSignSetBack : kerb - road.section.kerb - kSignSetBack;
  glm::vec2 travel = road.centre.directionAt(along);
  if (!forward) {
    travel = -travel;
  }
  return {road.centre.offsetPointAt(along, side), facingAgainst(travel), picture};
}

Volume boxAcross(const map::Road& road, float from, float to, std::pair<float, float> band) {
  const float middle = (band.first + band.second) / 2;
  const glm::vec3 a = road.centre.offsetPointAt(from, middle);
  const glm::vec3 b = road.centre.offsetPointAt(to, middle);
  const glm::vec2 d = map::ground(b) - map::ground(a);
  const float length = glm::length(d);
  return {(a + b) * 0.5f,
          map::headingOf(d / std::max(length, 1e-3f)),
          {band.second - band.first, kZoneHeight, length}};
}

// Whether the traffic the kind's sign speaks to runs the road forward, given the judged way.
bool signWay(const ZoneKind& kind, bool judgedForward) {
  return kind.audience == SignAudience::Oncoming ? !judgedForward : judgedForward;
}

std::string pictureOf(const ZoneKind& kind, const RuleLine& line) {
  return kind.signFor ? kind.signFor(line) : kind.sign;
}

// The band of the high-occupancy lane that runs `forward` on a road piece.
std::pair<float, float> hovBand(const map::MapModel& map, int segment, bool forward) {
  for (int index : map.segments()[static_cast<std::size_t>(segment)].lanes) {
    const map::Lane& lane = map.lanes()[static_cast<std::size_t>(index)];
    if (lane.forward == forward && lane.hov) {
      return {lane.offset - lane.width / 2, lane.offset + lane.width / 2};
    }
  }
  throw PlaceError{"needs a high-occupancy lane that way"};
}

PaintLine paintAlong(const map::Road& road, float from, float to, float offset, Paint paint) {
  return {road.centre.slice(from, to).offset(offset).points(), paint, 0};
}

float paintOffset(const ZoneKind& kind, std::pair<float, float> band, bool forward) {
  const float middle = (band.first + band.second) / 2;
  if (kind.across == Across::Edge) {
    return forward ? band.first : band.second;
  }
  // A no-passing line over the lanes of one way is their centre-side edge: the road's centre
  // line, not a line down the middle of the lanes it forbids.
  if (kind.across == Across::Lanes && kind.paint == Paint::DoubleYellow) {
    return std::abs(band.first) < std::abs(band.second) ? band.first : band.second;
  }
  return middle;
}

void placeStretch(const map::MapModel& map, const RuleLine& line, const ZoneKind& kind,
                  PlacedZone& zone) {
  int roadIndex = map::kNone;
  const map::Road& road = roadNamed(map, line.road, roadIndex);
  if (line.to > road.centre.length()) {
    throw PlaceError{"runs past the end of " + line.road + " (" +
                     std::to_string(static_cast<int>(road.centre.length())) + " m long)"};
  }
  const bool forward = headsForward(road, line.from, line.heading);
  const auto open = openStretches(map, roadIndex, line.from, line.to);
  if (open.empty()) {
    throw PlaceError{"lies wholly inside junctions of " + line.road};
  }
  for (const OpenStretch& piece : open) {
    const auto band = kind.hovOnly ? hovBand(map, piece.segment, forward)
                                   : acrossBand(map, piece.segment, kind.across, forward);
    const int parts =
        std::max(1, static_cast<int>(std::ceil((piece.to - piece.from) / kPieceLength)));
    const float step = (piece.to - piece.from) / static_cast<float>(parts);
    for (int i = 0; i < parts; ++i) {
      const float from = piece.from + step * static_cast<float>(i);
      zone.volumes.push_back(boxAcross(road, from, from + step, band));
    }
    if (kind.paint != Paint::None) {
      zone.paint.push_back(
          paintAlong(road, piece.from, piece.to, paintOffset(kind, band, forward), kind.paint));
    }
  }
  const std::string picture = pictureOf(kind, line);
  if (!picture.empty()) {
    const bool way = signWay(kind, forward);
    const float start = way ? open.front().from : open.back().to;
    const float before = way ? std::max(0.0f, start - kSignAhead) : start + kSignAhead;
    zone.signs.push_back(signAt(road, std::min(before, road.centre.length()), way, picture));
  }
}

void placeGate(const map::MapModel& map, const RuleLine& line, const ZoneKind& kind,
               PlacedZone& zone) {
  int roadIndex = map::kNone;
  const map::Road& road = roadNamed(map, line.road, roadIndex);
  if (line.at > road.centre.length()) {
    throw PlaceError{"stands past the end of " + line.road};
  }
  const int segment = segmentAt(map, roadIndex, line.at);
  if (segment == map::kNone) {
    throw PlaceError{"stands inside a junction of " + line.road};
  }
  const bool forward = headsForward(road, line.at, line.heading);
  const auto band = acrossBand(map, segment, kind.across, forward);
  glm::vec2 travel = road.centre.directionAt(line.at);
  zone.line.line["_heading"] = map::headingOf(forward ? travel : -travel);
  const float half = kGateLength / 2;
  if (kind.shape == Shape::Flagger) {
    // The approach, then the flagger's zone from the approach's start to past the flagger.
    const float way = forward ? 1.0f : -1.0f;
    const float start = std::clamp(line.at - way * kFlaggerApproach, 0.0f, road.centre.length());
    const float beyond = std::clamp(line.at + way * kFlaggerBeyond, 0.0f, road.centre.length());
    zone.volumes.push_back(
        boxAcross(road, std::min(start, line.at), std::max(start, line.at), band));
    zone.volumes.push_back(boxAcross(road, std::min(start, beyond), std::max(start, beyond), band));
  } else {
    zone.volumes.push_back(boxAcross(road, line.at - half, line.at + half, band));
  }
  const std::string picture = pictureOf(kind, line);
  if (!picture.empty()) {
    const bool way = signWay(kind, forward);
    const float before = way ? line.at - kSignAhead : line.at + kSignAhead;
    zone.signs.push_back(
        signAt(road, std::clamp(before, 0.0f, road.centre.length()), way, picture));
  }
}

const map::Arm& armNamed(const map::Junction& junction, const std::string& name) {
  const auto slash = name.find('/');
  const std::string roadName = name.substr(0, slash);
  const std::string side = slash == std::string::npos ? "" : name.substr(slash + 1);
  const map::Arm* found = nullptr;
  int matches = 0;
  for (const map::Arm& arm : junction.arms) {
    if (arm.road != roadName) {
      continue;
    }
    if (!side.empty()) {
      const float heading = map::headingOf(arm.outward);
      const char* sides[] = {"N", "E", "S", "W"};
      const int quarter = static_cast<int>(std::lround(heading / 90.0f)) % 4;
      if (side != sides[quarter]) {
        continue;
      }
    }
    found = &arm;
    ++matches;
  }
  if (matches == 0) {
    throw PlaceError{"names arm '" + name + "' that " + junction.name + " does not have"};
  }
  if (matches > 1) {
    throw PlaceError{"names arm '" + name + "' of " + junction.name +
                     ", which has two; add the side it leaves toward, as '" + roadName + "/N'"};
  }
  return *found;
}

// A sign by the kerb right of the traffic arriving on `arm`, `back` metres behind its stop line.
SignPost signOnArm(const map::Junction& junction, const map::Arm& arm, float back,
                   const std::string& picture) {
  const glm::vec2 side = map::leftOf(arm.outward) * (arm.halfLeft + kSignSetBack);
  const glm::vec2 behind = arm.outward * (arm.stopAt + back);
  return {junction.centre + glm::vec3(behind.x + side.x, 0, behind.y + side.y),
          map::headingOf(arm.outward), picture};
}

// The junction at the far end of `arm`'s road piece, and its approach from which a left turn
// leads onto that piece toward `junction`: where a driver decides on the turn a rule forbids.
std::pair<const map::Junction&, const map::Arm&> leftTurnApproach(const map::MapModel& map,
                                                                  const map::Junction& junction,
                                                                  const map::Arm& arm) {
  const map::Segment& piece = map.segments()[static_cast<std::size_t>(arm.segment)];
  const int here = static_cast<int>(&junction - map.junctions().data());
  const int far = piece.startJunction == here ? piece.endJunction : piece.startJunction;
  if (far == map::kNone) {
    throw PlaceError{"needs a junction before " + arm.road + " to turn left from"};
  }
  const map::Junction& before = map.junctions()[static_cast<std::size_t>(far)];
  const map::Arm* onto = nullptr;
  for (const map::Arm& a : before.arms) {
    if (a.segment == arm.segment) {
      onto = &a;
    }
  }
  if (onto == nullptr) {
    throw PlaceError{"needs a junction before " + arm.road + " to turn left from"};
  }
  const map::Arm* best = nullptr;
  float bestFit = kLeftTurnFit;
  for (const map::Arm& a : before.arms) {
    // Arriving on `a` runs against its outward; a left turn leaves toward the left of that.
    const float fit = glm::dot(map::leftOf(-a.outward), onto->outward);
    if (&a != onto && !a.lanesIn.empty() && fit > bestFit) {
      best = &a;
      bestFit = fit;
    }
  }
  if (best == nullptr) {
    throw PlaceError{"has no approach at " + before.name + " that turns left onto " + arm.road};
  }
  return {before, *best};
}

void placeArm(const map::MapModel& map, const RuleLine& line, const ZoneKind& kind,
              PlacedZone& zone) {
  const int index = map.findJunction(line.junction);
  if (index == map::kNone) {
    throw PlaceError{"names unknown junction '" + line.junction + "'"};
  }
  const map::Junction& junction = map.junctions()[static_cast<std::size_t>(index)];
  const map::Arm& arm = armNamed(junction, line.arm);
  if (arm.lanesIn.empty()) {
    throw PlaceError{"names arm '" + line.arm + "' on which no lane arrives"};
  }
  const int armIndex = static_cast<int>(&arm - junction.arms.data());
  zone.line.line["_arm"] = armIndex;
  if (kind.shape == Shape::RedLight && arm.control != map::Control::Signal) {
    throw PlaceError{"names arm '" + line.arm + "' of " + junction.name + ", which has no signal"};
  }
  float width = 0;
  glm::vec3 middle{0};
  for (int lane : arm.lanesIn) {
    const map::Lane& l = map.lanes()[static_cast<std::size_t>(lane)];
    width += l.width;
    middle += l.path.points().back();
  }
  middle /= static_cast<float>(arm.lanesIn.size());
  const glm::vec3 out{arm.outward.x, 0, arm.outward.y};
  const float inward = map::headingOf(-arm.outward);
  if (kind.shape == Shape::StopPair || kind.shape == Shape::RedLight) {
    // Where the car stops (or is armed) before the line, then the stopper (or detector) past it.
    zone.volumes.push_back(
        {middle + out * (kStopDepth / 2), inward, {width, kZoneHeight, kStopDepth}});
    zone.volumes.push_back({middle - out * (kPastLine + kStopperDepth / 2),
                            inward,
                            {width, kZoneHeight, kStopperDepth}});
  } else {
    zone.volumes.push_back(
        {middle + out * (kArmDepth / 2), inward, {width, kZoneHeight, kArmDepth}});
  }
  // The town already puts up the sign of a junction's own control.
  const bool townSign = (kind.name == "stop_sign" && arm.control == map::Control::Stop) ||
                        (kind.name == "yield_sign" && arm.control == map::Control::Yield);
  const std::string picture = pictureOf(kind, line);
  if (picture.empty() || townSign) {
    return;
  }
  if (kind.audience == SignAudience::LeftTurner) {
    const auto [before, approach] = leftTurnApproach(map, junction, arm);
    zone.signs.push_back(signOnArm(before, approach, kTurnSignBack, picture));
  } else {
    zone.signs.push_back(signOnArm(junction, arm, kArmSignBack, picture));
  }
}

// The height of the road nearest a point: a box stands on the ground where it is, on a hill as
// on the flat (what it holds, a standing car or a trailer, would otherwise sink into the slope).
float groundAt(const map::MapModel& map, glm::vec2 point) {
  const std::optional<map::LaneHit> hit = map.nearestLane(point, kGroundReach);
  if (!hit) {
    return 0;
  }
  return map.lanes()[static_cast<std::size_t>(hit->lane)].path.pointAt(hit->along).y;
}

void placeBox(const map::MapModel& map, const RuleLine& line, const ZoneKind& kind,
              PlacedZone& zone) {
  const glm::vec3 base{line.x, groundAt(map, {line.x, line.z}), line.z};
  zone.volumes.push_back({base, line.boxHeading, {line.width, kZoneHeight, line.length}});
  if (kind.paint != Paint::None) {
    const glm::vec2 along = map::directionOf(line.boxHeading);
    const glm::vec2 half = along * (line.length / 2);
    zone.paint.push_back(
        {{base - glm::vec3(half.x, 0, half.y), base + glm::vec3(half.x, 0, half.y)},
         kind.paint,
         line.width});
  }
  const std::string picture = pictureOf(kind, line);
  if (!picture.empty()) {
    const glm::vec2 edge = map::directionOf(line.boxHeading) * (line.length / 2 + 1.0f);
    zone.signs.push_back({base - glm::vec3(edge.x, 0, edge.y),
                          map::headingOf(-map::directionOf(line.boxHeading)), picture});
  }
}

}  // namespace

PlacedZone placeZone(const map::MapModel& map, const RuleLine& line, const ZoneKind& kind) {
  PlacedZone zone;
  zone.line = line;
  zone.kind = &kind;
  switch (kind.placement) {
    case Placement::Stretch:
      placeStretch(map, line, kind, zone);
      break;
    case Placement::Gate:
      placeGate(map, line, kind, zone);
      break;
    case Placement::Arm:
      placeArm(map, line, kind, zone);
      break;
    case Placement::Box:
      placeBox(map, line, kind, zone);
      break;
  }
  return zone;
}

}  // namespace game::levels
