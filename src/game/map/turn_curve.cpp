/*
 * Turns two lane ends and their headings into a point list for a car to follow. turnCurve works on
 * the flat ground plane: it solves for the crossing of the two lane lines, then fills one vector
 * with a straight leg, an arc and a second leg. When the turn angle is unsuitable or the crossing
 * does not lie ahead, it hands the same input to cubic. Height is never part of the geometry; it
 * is blended in as points are added. Lengths are divided by `step`, so it must be above zero.
 */
#include "game/map/turn_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::map {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMinArcTurn = 20.0f * kPi / 180.0f;  // below: a gentle cubic is smoother
constexpr float kMaxArcTurn = 160.0f * kPi / 180.0f;
constexpr float kStraightHandle = 1.0f / 3.0f;  // of the chord, for nearly straight moves
constexpr float kUTurnHandle = 0.8f;
constexpr float kMinHandle = 2.0f;  // metres
constexpr float kTiny = 1e-4f;

glm::vec3 lifted(const glm::vec2& p, float y) {
  return {p.x, y, p.y};
}

// `a` is taken by value: it is often the last point of `out`, which growing would move.
void appendLine(std::vector<glm::vec3>& out, glm::vec3 a, const glm::vec3& b, float step) {
  const float length = glm::distance(ground(a), ground(b));
  if (length < kTiny) {
    if (out.empty()) {
      out.push_back(a);
    }
    return;
  }
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
  // A non-empty `out` already ends in `a`, so starting at 1 avoids a duplicate point. A length of
  // 5 with step 2 gives ceil(2.5) = 3 pieces, about 1.67 apart.
  for (int k = out.empty() ? 0 : 1; k <= pieces; ++k) {
    out.push_back(glm::mix(a, b, static_cast<float>(k) / static_cast<float>(pieces)));
  }
}

Polyline cubic(const glm::vec3& from, const glm::vec2& fromDir, const glm::vec3& to,
               const glm::vec2& toDir, float step) {
  const float chord = glm::distance(ground(from), ground(to));
  const bool reversing = glm::dot(fromDir, toDir) < 0;
  // A chord of 9 gives a handle of 3 for a gentle move and 7.2 for a reversing one; a chord of 3
  // would give 1 and is raised to 2, so the ends still leave along their headings.
  const float handle = std::max(chord * (reversing ? kUTurnHandle : kStraightHandle), kMinHandle);
  const glm::vec2 p0 = ground(from);
  const glm::vec2 p1 = p0 + fromDir * handle;
  const glm::vec2 p3 = ground(to);
  // Stepping back from the end makes the curve arrive heading along toDir.
  const glm::vec2 p2 = p3 - toDir * handle;
  // Rough length from the control polygon, to choose the sample count.
  const float rough = glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3);
  const int pieces = std::max(2, static_cast<int>(std::ceil(rough / step)));
  std::vector<glm::vec3> out;
  for (int k = 0; k <= pieces; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(pieces);
    const float u = 1 - t;
    const glm::vec2 p = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    out.push_back(lifted(p, from.y + (to.y - from.y) * t));
  }
  return Polyline(std::move(out));
}

}  // namespace

float smoothShift(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Polyline turnCurve(const glm::vec3& from, const glm::vec2& fromDir, const glm::vec3& to,
                   const glm::vec2& toDir, float step, float maxRadius) {
  const float turn = signedAngle(fromDir, toDir);
  const float size = std::abs(turn);
  // Near 0 or 180 degrees the lines are almost parallel and det below nears zero. This test keeps
  // the division usable and holds size / 2 between 10 and 80 degrees, where the tangent is finite
  // and above zero.
  if (size < kMinArcTurn || size > kMaxArcTurn) {
    return cubic(from, fromDir, to, toDir, step);
  }
  // Where the two lines meet: from + a fromDir = to - b toDir.
  const glm::vec2 d = ground(to) - ground(from);
  const float det = fromDir.x * toDir.y - fromDir.y * toDir.x;
  const float a = (d.x * toDir.y - d.y * toDir.x) / det;
  const float b = (fromDir.x * d.y - fromDir.y * d.x) / det;
  // A crossing behind the start or past the end would need a leg driven backwards.
  if (a < kTiny || b < kTiny) {
    return cubic(from, fromDir, to, toDir, step);
  }
  // An arc of radius r touches each line r * tan(size / 2) from the corner, so the shorter leg
  // limits it. For 90 degrees with a = 6 and b = 10 the radius is 6 and the first leg vanishes;
  // with maxRadius 4 the legs are 2 and 6.
  const float radius = std::min(std::min(a, b) / std::tan(size / 2), maxRadius);
  const float tangent = radius * std::tan(size / 2);
  const glm::vec2 corner = ground(from) + fromDir * a;
  const glm::vec2 arcStart = corner - fromDir * tangent;
  const glm::vec2 side = turn > 0 ? leftOf(fromDir) : rightOf(fromDir);
  const glm::vec2 centre = arcStart + side * radius;
  const float total = a - tangent + radius * size + b - tangent;
  // Height follows distance travelled over the whole path, so the legs and the arc meet without a
  // step.
  const auto heightAt = [&](float distance) {
    return from.y + (to.y - from.y) * (total > kTiny ? distance / total : 0.0f);
  };
  std::vector<glm::vec3> out;
  appendLine(out, from, lifted(arcStart, heightAt(a - tangent)), step);
  const float startAngle = std::atan2(arcStart.y - centre.y, arcStart.x - centre.x);
  const int pieces = std::max(2, static_cast<int>(std::ceil(radius * size / step)));
  // The arc's first point is already in `out`, put there by appendLine even when the first leg has
  // no length.
  for (int k = 1; k <= pieces; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(pieces);
    const float angle = startAngle + turn * t;
    const glm::vec2 p = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
    out.push_back(lifted(p, heightAt(a - tangent + radius * size * t)));
  }
  appendLine(out, out.back(), to, step);
  return Polyline(std::move(out));
}

}  // namespace game::map
