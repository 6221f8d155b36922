// Legs and turns into evenly spaced points. A lane change within a leg is a smooth sideways
// shift over its middle, so the path never steps sideways.
#include <algorithm>
#include <cmath>

#include "game/map/route_plan.h"
#include "game/map/turn_curve.h"

namespace game::map {

namespace {

constexpr float kLaneChangeLength = 30.0f;  // metres for one sideways move at most
constexpr float kLaneChangeShare = 0.8f;    // of a short leg
constexpr float kSamplingStep = 0.5f;       // metres before the final even spacing
constexpr float kSamePoint = 0.05f;

// Points collected before the even spacing, with their running length.
struct RawPath {
  std::vector<glm::vec3> points;
  float length = 0;
};

// Adds a point unless it lies within kSamePoint of the last one kept, so the joints between legs
// and turns leave no doubled points. `length` grows only with points that are kept and is measured
// on the ground, as Polyline does.
void push(RawPath& path, const glm::vec3& p) {
  if (path.points.empty()) {
    path.points.push_back(p);
    return;
  }
  const float step = glm::distance(ground(path.points.back()), ground(p));
  if (step > kSamePoint) {
    path.points.push_back(p);
    path.length += step;
  }
}

// Samples a leg from `from` to `to`, which may run down the centre line as well as up it. The
// sideways move is centred: a 60 m leg shifts over 30 m starting at 15 m, a 20 m leg over 16 m
// starting at 2 m.
void appendLeg(const MapModel& map, const Leg& leg, RawPath& points) {
  const Segment& seg = segmentOf(map, leg.entryLane);
  const float entryOffset = map.lanes()[static_cast<std::size_t>(leg.entryLane)].offset;
  const float exitOffset = map.lanes()[static_cast<std::size_t>(leg.exitLane)].offset;
  const float length = std::abs(leg.to - leg.from);
  const float change = std::min(kLaneChangeLength, length * kLaneChangeShare);
  const float changeStart = (length - change) / 2;
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / kSamplingStep)));
  for (int k = 0; k <= pieces; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(pieces);
    // A leg of no length has no room for a shift; it takes the exit lane's offset and avoids
    // dividing by zero.
    const float shift = change > 0 ? smoothShift((t * length - changeStart) / change) : 1.0f;
    const float offset = entryOffset + (exitOffset - entryOffset) * shift;
    push(points, seg.centre.offsetPointAt(leg.from + (leg.to - leg.from) * t, offset));
  }
}

}  // namespace

// Strings together lead, legs with their turns, and tail as one raw path, then spaces it evenly.
// Turn starts are noted as distances first, because the resampling replaces the points and indices
// into the raw path would mean nothing afterwards.
Route assembleRoute(const MapModel& map, const RoutePlan& plan) {
  RawPath raw;
  std::vector<std::pair<int, float>> turnStarts;  // turn and distance along the raw path
  std::vector<int> lanes;
  for (const glm::vec3& p : plan.lead) {
    push(raw, p);
  }
  for (const Leg& leg : plan.legs) {
    appendLeg(map, leg, raw);
    // Skips a lane equal to the last one listed, so a leg without a lane change adds its lane
    // once.
    for (const int lane : {leg.entryLane, leg.exitLane}) {
      if (lanes.empty() || lanes.back() != lane) {
        lanes.push_back(lane);
      }
    }
    if (leg.turnAfter != kNone) {
      // Taken before the turn's own points are pushed, so it marks where the turn begins.
      turnStarts.emplace_back(leg.turnAfter, raw.length);
      for (const glm::vec3& p :
           map.turns()[static_cast<std::size_t>(leg.turnAfter)].path.points()) {
        push(raw, p);
      }
    }
  }
  for (const glm::vec3& p : plan.tail) {
    push(raw, p);
  }
  Route route;
  route.points = Polyline(std::move(raw.points)).resampled(Route::kSpacing).points();
  route.lanes = std::move(lanes);
  route.endBay = plan.endBay;
  route.reverseMetres = plan.reverseMetres;
  const float length = route.length();
  const std::size_t last = route.points.empty() ? 0 : route.points.size() - 1;
  for (const auto& [turn, along] : turnStarts) {
    // Turns a distance into an index by its share of the route: 40 m into a 100 m route whose last
    // index is 100 gives point 40. The raw path can measure slightly longer than the resampled
    // one, hence the clamp to `last` below.
    const float share = length > 0 ? along / length : 0.0f;
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<float>(last)));
    route.turns.push_back({turn, std::min(index, last)});
  }
  return route;
}

// Builds a whole Polyline on each call, so keep the result rather than calling it in a loop.
float Route::length() const {
  return Polyline(points).length();
}

// The second component of each result holds z, not height.
std::vector<glm::vec2> Route::groundPoints() const {
  std::vector<glm::vec2> out;
  out.reserve(points.size());
  for (const glm::vec3& p : points) {
    out.push_back(ground(p));
  }
  return out;
}

}  // namespace game::map
