#pragma once
// A line of points on the ground with heights: the centre line of a road, a lane, a turn curve or a
// route. Lengths and distances are measured on the ground plane (x, z) in metres, so a hill does
// not stretch the distances a level names.
#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

namespace game::map {

// (x, z) of a point in space.
inline glm::vec2 ground(const glm::vec3& p) {
  return {p.x, p.z};
}
// The unit vector to the right of a ground direction: traffic keeps to this side.
inline glm::vec2 rightOf(const glm::vec2& d) {
  return {d.y, -d.x};
}
inline glm::vec2 leftOf(const glm::vec2& d) {
  return {-d.y, d.x};
}
// Heading in degrees [0, 360): 0 faces +z, 90 faces +x (positive yaw turns right).
float headingOf(const glm::vec2& direction);
glm::vec2 directionOf(float headingDegrees);
// Signed angle in radians from a to b on the map; positive when b lies to the left of a.
float signedAngle(const glm::vec2& a, const glm::vec2& b);

struct NearestPoint {
  float along = 0;    // distance from the first point
  float lateral = 0;  // signed: positive to the right of the line
  float distance = 0;
  glm::vec3 point{0};
};

class Polyline {
 public:
  Polyline() = default;
  explicit Polyline(std::vector<glm::vec3> points);

  const std::vector<glm::vec3>& points() const { return points_; }
  std::size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // Distance from the first point to point i.
  float lengthAt(std::size_t i) const { return lengths_[i]; }

  glm::vec3 pointAt(float along) const;
  glm::vec2 directionAt(float along) const;
  // The point `offset` metres to the right of the line at `along`, mitred at the corners so that
  // offset lines keep their width.
  glm::vec3 offsetPointAt(float along, float offset) const;
  NearestPoint nearest(const glm::vec2& p) const;

  // The part between two distances; reversed when `to` < `from`.
  Polyline slice(float from, float to) const;
  // The line moved `offset` metres to its right, vertex by vertex.
  Polyline offset(float offset) const;
  Polyline reversed() const;
  // Points at most `step` metres apart along the line, keeping both ends.
  Polyline resampled(float step) const;

 private:
  struct Place {
    std::size_t index;  // segment from point index to index + 1
    float t;            // 0..1 along that segment
  };
  Place placeOf(float along) const;
  glm::vec2 segmentDirection(std::size_t i) const;
  glm::vec2 mitre(std::size_t i) const;

  std::vector<glm::vec3> points_;
  std::vector<float> lengths_;
};

// A smooth curve through the given points (centripetal Catmull-Rom), sampled at most `step` apart.
std::vector<glm::vec3> smoothThrough(const std::vector<glm::vec3>& points, float step);

}  // namespace game::map
