// The pushed pedestrian.
#include "game/traffic/push_pedestrian.h"

#include <charconv>
#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace game {

void pedestrianNew::awake() {
  if (!rb) {
    rb = object().get<engine::RigidBody>();
  }
}

// A physics step without waypoints, a body or a live target does nothing, leaving rotation and
// forces alone.
void pedestrianNew::fixedUpdate() {
  if (waypoints.empty() || !rb) {
    return;
  }
  const float dt = static_cast<float>(engine::Time::kFixedStep);
  // The modulo keeps the index inside the list: with four waypoints, a currentWaypoint of 5 picks
  // index 1.
  target = waypoints[static_cast<std::size_t>(currentWaypoint) % waypoints.size()];
  if (!target) {
    return;
  }
  const glm::vec3 own = object().position();
  // Using the walker's own height for the target keeps the aim level, whatever the waypoint's
  // height.
  targetPoint = glm::vec3(target->position().x, own.y, target->position().z) - own;
  if (glm::length(targetPoint) > 0.01f) {
    targetRotation = glm::quatLookAtLH(glm::normalize(targetPoint), glm::vec3(0, 1, 0));
    object().setRotation(glm::slerp(object().rotation(), targetRotation, kTurnRate * dt));
  }
  rb->addForce(object().forward() * kPush * dt);
}

void pedestrianNew::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kWayTag) {
    return;
  }
  const std::string& name = other.object().name();
  std::int16_t number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size()) {
    return;  // not a number
  }
  // With four waypoints, "3" selects index 3, while "4" and "-1" select 0. A name too large for 16
  // bits, such as "40000", has already returned above and left the waypoint unchanged.
  currentWaypoint = number >= 0 && static_cast<std::size_t>(number) < waypoints.size() ? number : 0;
}

}  // namespace game
