/*
 * Swings the camera round its target in late update. While there is no target, a frame only looks
 * one up by tag, so the orbit starts on the frame after. From then on the first touch becomes two
 * axis values for Step, which turns and places the camera only while the finger is down, then runs
 * the sight ray in either case.
 */
#include "game/vehicle/orbit.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace game {

void Orbit::lateUpdate() {
  if (!player) {
    player = world().findWithTag(kPlayerTag);
    return;
  }
  const engine::Input* input = world().system<engine::Input>();
  const engine::Touch* finger =
      input != nullptr && !input->touches().empty() ? &input->touches().front() : nullptr;
  const bool held = finger != nullptr && finger->phase != engine::TouchPhase::Ended;
  // Canvas y grows downward; the vertical axis is positive upward.
  const glm::vec2 delta = held ? finger->delta : glm::vec2(0);
  Step(held, delta.x * kAxisPerCanvasUnit, -delta.y * kAxisPerCanvasUnit);
}

void Orbit::Step(bool held, float axisX, float axisY) {
  engine::Object* target = player.get();
  if (target == nullptr) {
    return;
  }
  if (held) {
    // With the defaults, one axis unit turns 120 * 5 * 0.02 = 12 degrees of yaw but 120 * 0.02 =
    // 2.4 of pitch, since only yaw grows with distance.
    x += axisX * xSpeed * distance * kDragScale;
    y -= axisY * ySpeed * kDragScale;
    const glm::quat turn = engine::quatFromEuler({y, x, 0});
    object().setRotation(turn);
    object().setPosition(target->position() + turn * glm::vec3(0, 0, -distance));
  }
  keepInSight();
}

void Orbit::keepInSight() {
  engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>();
  const engine::Object* target = player.get();
  if (physics == nullptr || target == nullptr) {
    return;
  }
  const glm::vec3 from = target->position();
  const glm::vec3 toward = object().position() - from;
  // A zero-length vector cannot be normalized into a ray direction.
  if (glm::length(toward) < 1e-4f) {
    return;
  }
  engine::QueryFilter filter;
  // The ray starts at the car itself, so the car's own body must not count as a hit.
  filter.ignoreBody = target->getInParent<engine::RigidBody>();
  if (auto hit = physics->raycast(from, glm::normalize(toward), std::abs(distance), filter)) {
    object().setPosition(hit->point);
  }
}

}  // namespace game
