#include "driver/level_plan.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "driver/lamps.h"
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
constexpr float kMinimumMargin = 1.3f;          // over a minimum speed the careful driver keeps
constexpr float kCameraApproach = 10.0f;        // m either side of a camera's gate kept slow
constexpr float kOnPath = 6.0f;                 // m off the path a zone still speaks to the car
constexpr float kFirmDeceleration = 3.0f;       // m/s² a driver would brake with for amber
constexpr float kShortOfDetector = 1.5f;        // m between front axle and a light's detector
constexpr float kLightHoldSeconds = 1.5f;       // on green before moving off: the junction clears
constexpr float kFlaggerShort = 1.5f;           // m before the end of a flagger's approach
constexpr float kFlaggerHoldSeconds = 3.5f;     // waited before the flagger waves the car on
constexpr float kParkHoldSeconds = 1e6f;        // held until the spot counts
constexpr float kSignalBeforeTurn = 30.0f;      // metres of blinking before a turn begins
constexpr float kSignalAfterTurnStart = 18.0f;  // metres into the turn the blinker stays on
constexpr float kStopShortOfLine = 1.0f;        // metres before a stop line's middle
constexpr float kHalfWheelbase = 1.35f;         // metres from the body's centre to the front axle
constexpr float kMinimumLeadIn = 20.0f;         // m before a minimum where the car speeds up
constexpr float kRearBehindFrontAxle = 6.0f;    // m: the tail is still inside a zone the front left

constexpr float kTurnaroundHoldSeconds = 0.5f;  // at rest past a bay before reversing
constexpr float kWheelbase = 2 * kHalfWheelbase;

constexpr float kRunOutMetres = 8.0f;  // straight on past the route's end, for the last stop

// The course's car, 4.78 m long: its nose stands this far ahead of the body's centre.
constexpr float kPlannedNoseAhead = 2.39f;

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

// The stretch of path a zone's volumes cover, when they lie on the path at all.
struct Covered {
  float from = std::numeric_limits<float>::max();
  float to = 0;
};

std::optional<Covered> coveredBy(const PlacedZone& zone, const std::vector<glm::vec2>& points,
                                 size_t firstVolume = 0, size_t lastVolume = 1000) {
  Covered covered;
  for (size_t i = firstVolume; i < zone.volumes.size() && i <= lastVolume; ++i) {
    const auto& volume = zone.volumes[i];
    glm::vec2 where{volume.base.x, volume.base.z};
    float along = metresAlong(points, where);
    if (distanceFrom(points, where) > kOnPath) {
      continue;
    }
    covered.from = std::min(covered.from, along - 0.5f * volume.size.z);
    covered.to = std::max(covered.to, along + 0.5f * volume.size.z);
  }
  if (covered.to <= 0) {
    return std::nullopt;
  }
  return covered;
}

float metresPerSecond(float shownMph) {
  return shownMph / kShownMphPerMetrePerSecond;
}

// The most a kind allows, in shown mph (0: it sets no upper limit), and the least.
float highestMph(const PlacedZone& zone) {
  const std::string& kind = zone.line.zone;
  const auto& line = zone.line.line;
  if (kind == "day_night_limit" && nightDrive()) {
    return line.value("nightMph", 0.0f);
  }
  if (kind == "speed_limit" || kind == "speed_camera" || kind == "bridge_limit" ||
      kind == "rollover_curve" || kind == "day_night_limit") {
    return line.value("mph", 0.0f);
  }
  return kind == "speed_window" ? line.value("max", 0.0f) : 0;
}

float lowestMph(const PlacedZone& zone) {
  const std::string& kind = zone.line.zone;
  if (kind == "min_speed") {
    return zone.line.line.value("mph", 0.0f);
  }
  return kind == "speed_window" ? zone.line.line.value("min", 0.0f) : 0;
}

void addLimits(const LevelLayout& layout, const std::vector<glm::vec2>& points, PathPlan& plan) {
  for (const PlacedZone& zone : layout.zones) {
    std::optional<Covered> covered = coveredBy(zone, points);
    if (!covered) {
      continue;
    }
    // A camera reads the speed at its gate: slow from a little before it to a little after.
    bool gate = zone.line.zone == "speed_camera";
    float from = covered->from - (gate ? kCameraApproach : 0);
    // Progress is read at the front axle; the zone judges the car until its tail is out.
    float to = covered->to + (gate ? kCameraApproach : 0) + kRearBehindFrontAxle;
    if (float mph = highestMph(zone); mph > 0) {
      plan.limits.push_back({from, to, kLimitMargin * metresPerSecond(mph)});
    }
    if (float mph = lowestMph(zone); mph > 0) {
      // Already above the minimum when the front enters: the car speeds up before it.
      plan.minimums.push_back({from - kMinimumLeadIn, to, kMinimumMargin * metresPerSecond(mph)});
    }
  }
}

// Red and amber stop the car at the line, unless amber shows too late to stop for it.
MayPass lightAt(const LightAt& lights, const PlacedZone& zone) {
  const std::string junction = zone.line.junction;
  const int arm = zone.line.line.value("_arm", 0);
  return [lights, junction, arm](float toGo, float speed) {
    game::SignalState state = lights(junction, arm);
    if (state == game::SignalState::Green) {
      return true;
    }
    float stopping = speed * speed / (2 * kFirmDeceleration);
    return state == game::SignalState::Amber && toGo > 0 && toGo < stopping;
  };
}

void addStopLines(const LevelLayout& layout, const std::vector<glm::vec2>& points,
                  const LightAt& lights, PathPlan& plan) {
  for (const PlacedZone& zone : layout.zones) {
    const std::string& kind = zone.line.zone;
    if (kind == "stop_sign" || kind == "yield_sign") {
      if (std::optional<Covered> line = coveredBy(zone, points, 0, 0)) {
        float middle = 0.5f * (line->from + line->to);
        plan.stops.push_back({middle - kStopShortOfLine + kHalfWheelbase, kStopLineHoldSeconds});
      }
    } else if (kind == "red_light" && lights) {
      // Stand before the detector past the line.
      if (std::optional<Covered> detector = coveredBy(zone, points, 1, 1)) {
        plan.stops.push_back(
            {detector->from - kShortOfDetector, kLightHoldSeconds, lightAt(lights, zone)});
      }
    } else if (kind == "flagger") {
      // Stop near the end of the approach, inside the flagger's zone, and wait to be waved on.
      if (std::optional<Covered> approach = coveredBy(zone, points, 0, 0)) {
        plan.stops.push_back({approach->to - kFlaggerShort, kFlaggerHoldSeconds});
      }
    }
  }
}

// The turns it signals for, and every junction it enters (where it may have to give way).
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
    float at = along[std::min(turn.point, along.size() - 1)];
    out.entries.push_back({turn.turn, at});
    if (kind != game::map::TurnKind::Left && kind != game::map::TurnKind::Right) {
      continue;
    }
    out.turns.push_back({std::max(0.0f, at - kSignalBeforeTurn), at + kSignalAfterTurnStart,
                         kind == game::map::TurnKind::Right});
  }
}

}  // namespace

float distanceFrom(const std::vector<glm::vec2>& points, glm::vec2 where) {
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    glm::vec2 ab = points[i + 1] - points[i];
    float span2 = glm::dot(ab, ab);
    float t = span2 > 0 ? std::clamp(glm::dot(where - points[i], ab) / span2, 0.0f, 1.0f) : 0;
    best = std::min(best, glm::distance(where, points[i] + ab * t));
  }
  return best;
}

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

// Puts the stops in order along the path and notes which of them are parking spots.
void sortStops(LevelPlan& plan) {
  std::sort(plan.path.stops.begin(), plan.path.stops.end(),
            [](const StopPoint& a, const StopPoint& b) { return a.atMetres < b.atMetres; });
  plan.parkingStops.clear();
  for (size_t i = 0; i < plan.path.stops.size(); ++i) {
    if (plan.path.stops[i].holdSeconds == kParkHoldSeconds) {
      plan.parkingStops.push_back(i);
    }
  }
}

}  // namespace

LevelPlan planLevel(const LevelLayout& layout, const game::map::MapModel& map,
                    const LightAt& lights, bool lawful) {
  LevelPlan out;
  std::vector<glm::vec2> points = groundPoints(layout);
  planReverse(layout, map, points, out);
  out.path.points = points;
  if (lawful) {
    addLimits(layout, points, out.path);
    addStopLines(layout, points, lights, out.path);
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
  sortStops(out);
  return out;
}

LevelPlan forNose(LevelPlan plan, float noseAheadMetres) {
  const float sooner = noseAheadMetres - kPlannedNoseAhead;
  if (sooner <= 0) {
    return plan;  // a shorter nose stops a little further back, which every rule allows
  }
  for (StopPoint& stop : plan.path.stops) {
    if (stop.holdSeconds != kParkHoldSeconds) {
      stop.atMetres -= sooner;
    }
  }
  sortStops(plan);
  return plan;
}

}  // namespace probe
