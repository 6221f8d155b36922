// The waypoint walker and its character mover.
#include "game/traffic/waypoint_walker.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/map/polyline.h"
#include "game/traffic/walk_cycle.h"

namespace game {

// Sets the position directly from frame time, so it is meant to be called once a frame, also with
// zero input: that still drops the walker onto the ground and sets its animation to standing.
void CharacterMover::Move(const glm::vec3& input, bool crouch, bool jump) {
  (void)jump;  // walkers on the pavement do not leave the ground
  crouching = crouch;
  const float dt = static_cast<float>(world().time().deltaTime);
  const float amount = std::min(glm::length(input), 1.0f);
  glm::vec3 at = object().position();
  if (amount > 0.001f) {
    const glm::vec3 way = glm::normalize(input);
    at += way * amount * walkSpeed * (crouch ? kCrouchPace : 1.0f) * dt;
    // Closes a share of the remaining turn, 0.1 of it in a frame of 1/60 s; the cap at 1 stops a
    // long frame from turning past the goal.
    const glm::quat facing = engine::quatFromEuler({0, map::headingOf({way.x, way.z}), 0});
    object().setRotation(
        glm::slerp(object().rotation(), facing, std::min(1.0f, kTurnPerSecond * dt)));
  }
  if (auto* physics = world().system<engine::PhysicsSystem>()) {
    engine::QueryFilter filter;
    // The ray starts above the feet, where it could meet the walker's own collider, so that body
    // is left out.
    filter.ignoreBody = object().get<engine::RigidBody>();
    if (auto hit =
            physics->raycast(at + glm::vec3(0, kProbeUp, 0), {0, -1, 0}, kProbeDown, filter)) {
      // Ground from 1.5 m above the feet to 2.5 m below them is found; with no hit the height
      // stays as it was.
      at.y = hit->point.y;
    }
  }
  object().setPosition(at);
  if (auto* animator = object().getInChildren<engine::Animator>()) {
    walk::WalkCycle(animator).Move(amount * (crouch ? kCrouchPace : 1.0f), 0);
  }
}

void WaypointWalker::start() {
  agent = object().getInChildren<NavAgent>(true);
  character = object().get<CharacterMover>();
  if (agent) {
    agent->updatePosition = false;
    agent->updateRotation = false;
  }
  if (targets.empty()) {
    spdlog::error("No waypoints exists.");
    return;
  }
  if (agent && targets[0]) {
    agent->SetDestination(targets[static_cast<std::size_t>(m_CurrentTargetIndex)]->position());
  }
}

void WaypointWalker::update() {
  if (!character) {
    return;
  }
  if (!agent || !agent->isActiveAndEnabled() || targets.empty()) {
    // Without a goal the walker is still moved by nothing, which keeps it grounded and idle.
    character->Move(glm::vec3(0), false, false);
    return;
  }
  // The modulo keeps the index inside the list when SetTargets has put in a shorter one.
  const auto index = static_cast<std::size_t>(m_CurrentTargetIndex) % targets.size();
  engine::Object* target = targets[index].get();
  if (target == nullptr) {
    return;
  }
  const glm::vec3 own = object().position();
  const float distance = glm::distance(map::ground(target->position()), map::ground(own));
  glm::vec3 move = target->position() - own;
  move.y = 0;
  if (glm::length(move) > 0.001f) {
    // At 60 frames a second the length is 1/60 * 60 = 1, a full pace; Move cuts a longer input to
    // 1 and applies the frame time to the distance itself.
    move = glm::normalize(move) * static_cast<float>(world().time().deltaTime) * m_Speed;
  }
  // The index wraps, so the last target leads back to the first. This frame's input still points
  // at the target just reached.
  if (distance < kReachedMetres) {
    m_CurrentTargetIndex = static_cast<int>((index + 1) % targets.size());
    agent->SetDestination(targets[static_cast<std::size_t>(m_CurrentTargetIndex)]->position());
  }
  character->Move(move, m_Crouch, m_Jump);
  // A jump request lasts for one Move, while crouching holds until it is changed.
  m_Jump = false;
}

}  // namespace game
