// A vehicle's footprint from its colliders.
#include "game/traffic/vehicle_footprint.h"

#include <algorithm>
#include <limits>

#include "engine/physics/colliders.h"
#include "engine/scene/object.h"

namespace game::traffic {

namespace {

// Where the vehicle stands on the ground and which way it faces there.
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
  // Measured in the vehicle's own frame, so that a body leaning on its springs or standing on
  // a slope gives the same box as one standing level; in metres whatever its scale.
  const glm::vec3 scale = vehicle.lossyScale();
  glm::vec2 low(std::numeric_limits<float>::infinity());
  glm::vec2 high(-std::numeric_limits<float>::infinity());
  bool any = false;
  for (const engine::BoxCollider* box : vehicle.getAllInChildren<engine::BoxCollider>()) {
    if (box->isTrigger()) {
      continue;  // detectors and hitches reach ahead of a vehicle, not its body
    }
    any = true;
    // The box's corners, whatever parts lie between it and the vehicle.
    const glm::vec3 half = box->size() * 0.5f;
    for (float x : {-1.0f, 1.0f}) {
      for (float y : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
          const glm::vec3 corner = box->center() + half * glm::vec3(x, y, z);
          const glm::vec3 local =
              vehicle.inverseTransformPoint(box->object().transformPoint(corner)) * scale;
          low = glm::min(low, glm::vec2(local.x, local.z));
          high = glm::max(high, glm::vec2(local.x, local.z));
        }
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
