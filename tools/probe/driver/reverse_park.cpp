#include "driver/reverse_park.h"

#include <algorithm>
#include <cmath>

namespace probe {

namespace {

constexpr float kArcRadius = 5.0f;  // m, well above the car's tightest turn
// The rear runs straight back only a little before it turns: a town car that follows the driver
// down an aisle waits about 12 m behind its front axle, abreast of the bay, and a longer run back
// swings the rear into it.
constexpr float kStraightBeforeArc = 1.0f;  // m
constexpr float kSquareTolerance = 0.1f;    // sine of the angle a lane may lie off square
constexpr float kOutOfBay = 4.0f;           // m out of the bay a lane point lies at least
constexpr float kDeeperInBay = 0.3f;        // m past the bay's middle the body aims for
constexpr float kStep = 0.5f;               // m between planned points
constexpr float kRunOut = 6.0f;             // m of forward path past the reversing stop
constexpr int kDirectionSpan = 3;           // points over which the lane's direction is read

void straight(std::vector<glm::vec2>& points, glm::vec2 from, glm::vec2 to) {
  float length = glm::distance(from, to);
  int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
  for (int i = 0; i <= steps; ++i) {
    points.push_back(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  }
}

float crossOf(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

ReverseManoeuvre planReverse(const std::vector<glm::vec2>& route, glm::vec2 bayCentre,
                             float bayHeadingDegrees, float wheelbase) {
  ReverseManoeuvre out;
  const float radians = glm::radians(bayHeadingDegrees);
  const glm::vec2 into{std::sin(radians), std::cos(radians)};  // the way into the bay
  // The last stretch of route that runs square to the bay, out of it: the lane the car passes
  // the bay on, before the route curves in.
  size_t lane = 0;
  for (size_t i = route.size() - 1; i >= kDirectionSpan && lane == 0; --i) {
    glm::vec2 step = route[i] - route[i - kDirectionSpan];
    bool square =
        glm::length(step) > 0 && std::abs(glm::dot(glm::normalize(step), into)) < kSquareTolerance;
    if (square && -glm::dot(route[i] - bayCentre, into) > kOutOfBay) {
      lane = i;
    }
  }
  if (lane == 0) {
    return out;
  }
  const glm::vec2 along = glm::normalize(route[lane] - route[lane - kDirectionSpan]);
  const float farthest = -glm::dot(route[lane] - bayCentre, into);
  const glm::vec2 onLane = bayCentre - into * farthest;
  const glm::vec2 rearParked = bayCentre + into * (0.5f * wheelbase + kDeeperInBay);
  const glm::vec2 arcStart = onLane + along * kArcRadius;
  const glm::vec2 arcEnd = onLane + into * kArcRadius;
  const glm::vec2 centre = onLane + along * kArcRadius + into * kArcRadius;
  const glm::vec2 rearAtStop = arcStart + along * kStraightBeforeArc;

  float metres = 0;
  for (size_t i = 0; i <= lane; ++i) {
    metres += i > 0 ? glm::distance(route[i - 1], route[i]) : 0;
    out.forward.push_back(route[i]);
  }
  // On along the lane, where it runs past the bay; the route's own curve in is left out.
  const glm::vec2 frontAtStop = rearAtStop + along * wheelbase;
  out.stopAtMetres = metres + glm::distance(route[lane], frontAtStop);
  straight(out.forward, route[lane], frontAtStop + along * kRunOut);

  straight(out.reverse, rearAtStop, arcStart);
  // A quarter circle from the lane into the bay's axis, swept about its centre.
  const glm::vec2 fromCentre = arcStart - centre;
  const glm::vec2 toCentre = arcEnd - centre;
  const float a0 = std::atan2(fromCentre.y, fromCentre.x);
  float sweep = std::atan2(crossOf(fromCentre, toCentre), glm::dot(fromCentre, toCentre));
  const int arcSteps = static_cast<int>(std::ceil(std::abs(sweep) * kArcRadius / kStep));
  for (int i = 1; i <= arcSteps; ++i) {
    float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(arcSteps);
    out.reverse.push_back(centre + kArcRadius * glm::vec2(std::cos(a), std::sin(a)));
  }
  straight(out.reverse, arcEnd, rearParked);
  return out;
}

}  // namespace probe
