/*
 * Measures and reshapes lines of 3D points by distance along the ground, with height carried along
 * but left out of the lengths. The constructor stores a running length for each point; placeOf
 * turns a distance into a segment and a fraction, and the point, direction and offset queries
 * build on that. Offsets are positive to the right and share one mitre calculation, so single
 * offset points agree with a whole offset line. Reshaping methods return new lines and leave the
 * original as it was. Free functions convert headings and angles, and fit a smooth curve through
 * given points.
 */
#include "game/map/polyline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::map {

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// A mitre longer than this many offsets is clipped, so a sharp corner cannot throw a lane far out.
constexpr float kMaxMitre = 4.0f;
// Lengths at or below this count as zero, which keeps them out of divisions.
constexpr float kTiny = 1e-6f;

// Dividing by a zero length would give NaN, which would spread into every point built from it.
glm::vec2 safeNormalize(const glm::vec2& v, const glm::vec2& fallback) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : fallback;
}

}  // namespace

// Passing x before y makes 0 point along +y and 90 along +x, so {-1, 0} gives -90 and then 270.
float headingOf(const glm::vec2& direction) {
  float degrees = std::atan2(direction.x, direction.y) * kDegreesPerRadian;
  if (degrees < 0) {
    degrees += 360.0f;
  }
  // A tiny negative angle plus 360 can round to exactly 360, which would fall outside the range.
  return degrees >= 360.0f ? 0.0f : degrees;
}

// Inverse of headingOf, returning a unit vector; headings outside 0 to 360 work too.
glm::vec2 directionOf(float headingDegrees) {
  const float radians = headingDegrees / kDegreesPerRadian;
  return {std::sin(radians), std::cos(radians)};
}

// Radians from a to b, positive when turning from +x towards +y: {1, 0} to {0, 1} gives pi / 2.
// The vectors need not be of unit length, because atan2 depends only on the ratio.
float signedAngle(const glm::vec2& a, const glm::vec2& b) {
  const float cross = a.x * b.y - a.y * b.x;
  return std::atan2(cross, glm::dot(a, b));
}

// lengths_ gets one entry per point, starts at 0 and never decreases, which the binary search in
// placeOf relies on.
Polyline::Polyline(std::vector<glm::vec3> points) : points_(std::move(points)) {
  lengths_.reserve(points_.size());
  float total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) {
      total += glm::distance(ground(points_[i - 1]), ground(points_[i]));
    }
    lengths_.push_back(total);
  }
}

// Distances off either end are clamped to it. With lengths 0, 10 and 30, a distance of 10 falls at
// the start of segment 1, and 30 gives segment 1 with t = 1.
Polyline::Place Polyline::placeOf(float along) const {
  if (points_.size() < 2) {
    return {0, 0};
  }
  along = std::clamp(along, 0.0f, length());
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), along);
  std::size_t index = static_cast<std::size_t>(std::distance(lengths_.begin(), it));
  // Keeps index + 1 a valid point even at the very end, where upper_bound finds nothing.
  index = std::clamp<std::size_t>(index, 1, points_.size() - 1) - 1;
  const float span = lengths_[index + 1] - lengths_[index];
  const float t = span > kTiny ? (along - lengths_[index]) / span : 0.0f;
  return {index, std::clamp(t, 0.0f, 1.0f)};
}

// Needs a point after i. Two points at the same ground position fall back to +y.
glm::vec2 Polyline::segmentDirection(std::size_t i) const {
  return safeNormalize(ground(points_[i + 1]) - ground(points_[i]), {0, 1});
}

// The vector that, multiplied by an offset, moves point i so that both neighbouring segments shift
// sideways by that offset. The first and last points have one segment each and use it for both
// sides.
glm::vec2 Polyline::mitre(std::size_t i) const {
  const std::size_t last = points_.size() - 1;
  const glm::vec2 before = rightOf(segmentDirection(i == 0 ? 0 : i - 1));
  const glm::vec2 after = rightOf(segmentDirection(i == last ? last - 1 : i));
  // On a full U-turn the two sides cancel out, and the later segment's side is used.
  const glm::vec2 mean = safeNormalize(before + after, after);
  // A right-angle bend gives a cosine of 0.707 and a mitre of 1.41. The floor of 0.25 caps the
  // stretch at 4.
  const float cosHalf = std::max(glm::dot(mean, after), 1.0f / kMaxMitre);
  return mean / cosHalf;
}

glm::vec3 Polyline::pointAt(float along) const {
  if (points_.size() < 2) {
    return points_.empty() ? glm::vec3(0) : points_.front();
  }
  const Place place = placeOf(along);
  return glm::mix(points_[place.index], points_[place.index + 1], place.t);
}

// At an inner point this is the direction of the segment that follows; at the end it is that of
// the last segment.
glm::vec2 Polyline::directionAt(float along) const {
  if (points_.size() < 2) {
    return {0, 1};
  }
  return segmentDirection(placeOf(along).index);
}

// `along` is measured on this line, not on the shifted one. Blending the two mitred ends keeps the
// result on the line that offset() would produce.
glm::vec3 Polyline::offsetPointAt(float along, float offset) const {
  if (points_.size() < 2) {
    return pointAt(along);
  }
  const Place place = placeOf(along);
  const glm::vec2 m0 = mitre(place.index) * offset;
  const glm::vec2 m1 = mitre(place.index + 1) * offset;
  const glm::vec3 a = points_[place.index] + glm::vec3(m0.x, 0, m0.y);
  const glm::vec3 b = points_[place.index + 1] + glm::vec3(m1.x, 0, m1.y);
  return glm::mix(a, b, place.t);
}

// Projects p onto each segment and keeps the closest hit, the earlier one on a tie. An empty line
// leaves the distance infinite.
NearestPoint Polyline::nearest(const glm::vec2& p) const {
  NearestPoint best;
  best.distance = INFINITY;
  if (points_.size() == 1) {
    best = {0, 0, glm::distance(p, ground(points_[0])), points_[0]};
  }
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const glm::vec2 a = ground(points_[i]);
    const glm::vec2 ab = ground(points_[i + 1]) - a;
    const float span2 = glm::dot(ab, ab);
    const float t = span2 > kTiny ? std::clamp(glm::dot(p - a, ab) / span2, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 q = a + ab * t;
    const float distance = glm::distance(p, q);
    if (distance < best.distance) {
      const glm::vec2 d = segmentDirection(i);
      best.along = lengths_[i] + t * (lengths_[i + 1] - lengths_[i]);
      // Positive when p is to the right. Past the ends of the line it counts only the sideways
      // part, so it can be smaller than the distance.
      best.lateral = glm::dot(p - q, rightOf(d));
      best.distance = distance;
      best.point = glm::mix(points_[i], points_[i + 1], t);
    }
  }
  return best;
}

// With the ends swapped, the same stretch comes back running the other way.
Polyline Polyline::slice(float from, float to) const {
  if (to < from) {
    return slice(to, from).reversed();
  }
  std::vector<glm::vec3> out{pointAt(from)};
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The margin leaves out points that coincide with the two ends, which are added separately.
    if (lengths_[i] > from + kTiny && lengths_[i] < to - kTiny) {
      out.push_back(points_[i]);
    }
  }
  out.push_back(pointAt(to));
  return Polyline(std::move(out));
}

Polyline Polyline::offset(float offset) const {
  if (points_.size() < 2) {
    return *this;
  }
  std::vector<glm::vec3> out;
  out.reserve(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const glm::vec2 m = mitre(i) * offset;
    out.push_back(points_[i] + glm::vec3(m.x, 0, m.y));
  }
  return Polyline(std::move(out));
}

Polyline Polyline::reversed() const {
  return Polyline(std::vector<glm::vec3>(points_.rbegin(), points_.rend()));
}

// Rounds the number of pieces up so that none is longer than `step`, which must be positive: 10
// metres at step 3 gives 4 pieces of 2.5. Old inner points survive only where a sample lands on
// them.
Polyline Polyline::resampled(float step) const {
  if (points_.size() < 2 || length() <= kTiny) {
    return *this;
  }
  const int pieces = std::max(1, static_cast<int>(std::ceil(length() / step)));
  std::vector<glm::vec3> out;
  out.reserve(static_cast<std::size_t>(pieces) + 1);
  for (int i = 0; i <= pieces; ++i) {
    out.push_back(pointAt(length() * static_cast<float>(i) / static_cast<float>(pieces)));
  }
  return Polyline(std::move(out));
}

// Fits a Catmull-Rom curve that passes through every given point; with fewer than three there is
// nothing to bend and they come back unchanged.
std::vector<glm::vec3> smoothThrough(const std::vector<glm::vec3>& points, float step) {
  if (points.size() < 3) {
    return points;
  }
  std::vector<glm::vec3> out{points.front()};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // The curve needs a neighbour on both sides of each span, so at the ends one is made by
    // mirroring the next point through the end point.
    const glm::vec3 p0 = i == 0 ? 2.0f * points[0] - points[1] : points[i - 1];
    const glm::vec3 p1 = points[i];
    const glm::vec3 p2 = points[i + 1];
    const glm::vec3 p3 = i + 2 < points.size() ? points[i + 2] : 2.0f * p2 - p1;
    // Centripetal knots keep the curve from looping between unevenly spaced points.
    const float t0 = 0;
    // The floor keeps successive knots apart when points coincide; equal knots would mean dividing
    // by zero below.
    const float t1 = t0 + std::sqrt(std::max(glm::distance(p0, p1), kTiny));
    const float t2 = t1 + std::sqrt(std::max(glm::distance(p1, p2), kTiny));
    const float t3 = t2 + std::sqrt(std::max(glm::distance(p2, p3), kTiny));
    const int pieces = std::max(1, static_cast<int>(std::ceil(glm::distance(p1, p2) / step)));
    // Starts at 1 because the span's first point is already in `out`. At k = pieces, t reaches t2
    // and the result is p2.
    for (int k = 1; k <= pieces; ++k) {
      const float t = t1 + (t2 - t1) * static_cast<float>(k) / static_cast<float>(pieces);
      // Blends four points into three, then two, then one, each step weighted by where t lies
      // between its knots.
      const glm::vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
      const glm::vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
      const glm::vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
      const glm::vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
      const glm::vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
      out.push_back(((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1));
    }
  }
  return out;
}

}  // namespace game::map
