#include "driver/level_plan.h"

#include <algorithm>
#include <limits>
#include <string>

#include "driver/reverse_park.h"
#include "game/levels/level_layout.h"
#include "game/map/map_model.h"

namespace probe {

namespace {

using game::levels::LevelLayout;
using game::levels::PlacedZone;
using game::levels::SpotLine;

// The HUD shows body m/s times 2.7 times 1.3 as mph.
constexpr float kShownMphPerMetrePerSecond = 2.7f * 1.3f;
constexpr float kLimitMargin = 0.8f;            // of a limit the careful driver keeps to
constexpr float kRecklessCruise = 16.0f;        // m/s, flat out on a town street
constexpr float kStopLineHoldSeconds = 1.5f;    // a full stop, counted
constexpr float kParkHoldSeconds = 1e6f;        // held until the spot counts
constexpr float kSignalBeforeTurn = 30.0f;      // metres of blinking before a turn begins
constexpr float kSignalAfterTurnStart = 18.0f;  // metres into the turn the blinker stays on
constexpr float kStopShortOfLine = 1.0f;        // metres before a stop line's middle
constexpr float kHalfWheelbase = 1.35f;         // metres from the body's centre to the front axle

constexpr float kTurnaroundHoldSeconds = 0.5f;  // at rest past a bay before reversing
constexpr float kWheelbase = 2 * kHalfWheelbase;

constexpr float kRunOutMetres = 8.0f;  // straight on past the route's end, for the last stop

// The route, carried straight on a little past its end: the driver measures its progress at the
// front axle, which stands beyond the end when the car's middle is on it.
std::vector<glm::vec2> groundPoints(const LevelLayout& layout) {
  std::vector<glm::vec2> points = layout.route.groundPoints();
  if (points.size() < 2) {
    return points;
  }
  glm::vec2 last = points.back();
  glm::vec2 along = glm::normalize(last - points[points.size() - 2]);
  for (float metres = 1; metres <= kRunOutMetres; metres += 1) {
    points.push_back(last + along * metres);
  }
  return points;
}

void addLimits(const LevelLayout& layout, const std::vector<glm::vec2>& points, PathPlan& plan) {
  for (const PlacedZone& zone : layout.zones) {
    if (zone.line.zone != "speed_limit" || zone.volumes.empty()) {
      continue;
    }
    float mph = zone.line.line.value("mph", 0.0f);
    if (mph <= 0) {
      continue;
    }
    float from = std::numeric_limits<float>::max();
    float to = 0;
    for (const auto& volume : zone.volumes) {
      float along = metresAlong(points, {volume.base.x, volume.base.z});
      from = std::min(from, along - 0.5f * volume.size.z);
      to = std::max(to, along + 0.5f * volume.size.z);
    }
    plan.limits.push_back({from, to, kLimitMargin * mph / kShownMphPerMetrePerSecond});
  }
}

void addStopLines(const LevelLayout& layout, const std::vector<glm::vec2>& points, PathPlan& plan) {
  for (const PlacedZone& zone : layout.zones) {
    if (zone.line.zone != "stop_sign" || zone.volumes.empty()) {
      continue;
    }
    const auto& volume = zone.volumes.front();
    float along = metresAlong(points, {volume.base.x, volume.base.z});
    plan.stops.push_back({along - kStopShortOfLine + kHalfWheelbase, kStopLineHoldSeconds});
  }
}

void addTurns(const LevelLayout& layout, const game::map::MapModel& map,
              const std::vector<glm::vec2>& points, LevelPlan& out) {
  std::vector<float> along(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i) {
    along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
  }
  for (const auto& turn : layout.route.turns) {
    if (turn.turn < 0 || static_cast<size_t>(turn.turn) >= map.turns().size()) {
      continue;
    }
    auto kind = map.turns()[static_cast<size_t>(turn.turn)].kind;
    if (kind != game::map::TurnKind::Left && kind != game::map::TurnKind::Right) {
      continue;
    }
    float at = along[std::min(turn.point, along.size() - 1)];
    out.turns.push_back({std::max(0.0f, at - kSignalBeforeTurn), at + kSignalAfterTurnStart,
                         kind == game::map::TurnKind::Right});
  }
}

}  // namespace

float metresAlong(const std::vector<glm::vec2>& points, glm::vec2 where) {
  float best = std::numeric_limits<float>::max();
  float bestAlong = 0;
  float along = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    glm::vec2 a = points[i];
    glm::vec2 b = points[i + 1];
    glm::vec2 ab = b - a;
    float span = glm::length(ab);
    float t = span > 0 ? std::clamp(glm::dot(where - a, ab) / (span * span), 0.0f, 1.0f) : 0;
    float distance = glm::distance(where, a + ab * t);
    if (distance < best) {
      best = distance;
      bestAlong = along + t * span;
    }
    along += span;
  }
  return bestAlong;
}

namespace {

// The reverse-only last bay, when there is one: the path is cut short beside the bay and runs on
// past it to where the driver stops before backing in.
void planReverse(const LevelLayout& layout, const game::map::MapModel& map,
                 std::vector<glm::vec2>& points, LevelPlan& out) {
  if (layout.spots.empty() || !layout.spots.back().line.reverse || layout.route.endBay < 0) {
    return;
  }
  const auto& bay = map.bays()[static_cast<size_t>(layout.route.endBay)];
  ReverseManoeuvre manoeuvre =
      probe::planReverse(points, {bay.area.centre.x, bay.area.centre.z}, bay.heading, kWheelbase);
  if (manoeuvre.reverse.empty()) {
    return;
  }
  points = manoeuvre.forward;
  out.reversePath = manoeuvre.reverse;
  out.path.stops.push_back({manoeuvre.stopAtMetres, kTurnaroundHoldSeconds});
}

}  // namespace

LevelPlan planLevel(const LevelLayout& layout, const game::map::MapModel& map, bool lawful) {
  LevelPlan out;
  std::vector<glm::vec2> points = groundPoints(layout);
  planReverse(layout, map, points, out);
  out.path.points = points;
  if (lawful) {
    addLimits(layout, points, out.path);
    addStopLines(layout, points, out.path);
    addTurns(layout, map, points, out);
  } else {
    out.path.cruise = kRecklessCruise;
  }
  for (const auto& spot : layout.spots) {
    bool parks = (spot.line.kind == SpotLine::Kind::Bay && !spot.line.reverse) || spot.line.stop;
    if (!parks) {
      continue;
    }
    float along = metresAlong(points, {spot.position.x, spot.position.z});
    out.path.stops.push_back({along + kHalfWheelbase, kParkHoldSeconds});
  }
  std::sort(out.path.stops.begin(), out.path.stops.end(),
            [](const StopPoint& a, const StopPoint& b) { return a.atMetres < b.atMetres; });
  for (size_t i = 0; i < out.path.stops.size(); ++i) {
    if (out.path.stops[i].holdSeconds == kParkHoldSeconds) {
      out.parkingStops.push_back(i);
    }
  }
  return out;
}

}  // namespace probe
