// A vehicle's footprint from its colliders.
#include "game/traffic/vehicle_footprint.h"

#include <algorithm>
#include <limits>

#include "engine/physics/colliders.h"
#include "engine/scene/object.h"

namespace game::traffic {

namespace {

// The vehicle's length and breadth on the ground, in metres whatever its scale.
struct GroundFrame {
  glm::vec2 origin{0};
  float heading = 0;  // degrees
  glm::vec2 along{0, 1};
  glm::vec2 across{1, 0};
};

GroundFrame groundFrameOf(const engine::Object& vehicle) {
  GroundFrame frame;
  frame.origin = map::ground(vehicle.position());
  frame.heading = map::headingOf(map::ground(vehicle.forward()));
  frame.along = map::directionOf(frame.heading);
  frame.across = map::rightOf(frame.along);
  return frame;
}

}  // namespace

std::optional<Footprint> footprintOf(const engine::Object& vehicle) {
  const GroundFrame frame = groundFrameOf(vehicle);
  glm::vec2 low(std::numeric_limits<float>::infinity());
  glm::vec2 high(-std::numeric_limits<float>::infinity());
  bool any = false;
  for (const engine::BoxCollider* box : vehicle.getAllInChildren<engine::BoxCollider>()) {
    if (box->isTrigger()) {
      continue;  // detectors and hitches reach ahead of a vehicle, not its body
    }
    any = true;
    // The box's corners in the vehicle's frame, whatever parts lie between them.
    const glm::vec3 half = box->size() * 0.5f;
    for (float x : {-1.0f, 1.0f}) {
      for (float z : {-1.0f, 1.0f}) {
        const glm::vec3 corner = box->center() + glm::vec3(x * half.x, 0, z * half.z);
        const glm::vec2 offset = map::ground(box->object().transformPoint(corner)) - frame.origin;
        const glm::vec2 local{glm::dot(offset, frame.across), glm::dot(offset, frame.along)};
        low = glm::min(low, local);
        high = glm::max(high, local);
      }
    }
  }
  if (!any) {
    return std::nullopt;
  }
  Footprint footprint;
  footprint.middle = (low + high) * 0.5f;
  footprint.halfWidth = (high.x - low.x) * 0.5f;
  footprint.halfLength = (high.y - low.y) * 0.5f;
  return footprint;
}

Obstacle obstacleOf(const engine::Object& vehicle, const std::optional<Footprint>& footprint) {
  const GroundFrame frame = groundFrameOf(vehicle);
  if (!footprint) {
    return Obstacle::car(frame.origin, frame.heading);
  }
  const glm::vec2 middle =
      frame.origin + frame.across * footprint->middle.x + frame.along * footprint->middle.y;
  return Obstacle::vehicle(middle, frame.heading, footprint->halfLength, footprint->halfWidth);
}

}  // namespace game::traffic
