// A pavement walker.
#include "game/traffic/pedestrian_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"
#include "game/state/game_constants.h"
#include "game/traffic/far_sleep.h"
#include "game/traffic/path_mover.h"

namespace game {

// Animates a walker that the PathMover on its parent carries along. The callback set here stores
// speed and direction, and update() passes them to the walk cycle. Touching the player's car makes
// the body stand firm; a trigger contact also disables the mover, and the end of a collision
// enables it again. With the car far off, the colliders and animator are switched off while the
// mover carries on.
void PedestrianController::awake() {
  body = object().get<engine::RigidBody>();
  animator = object().getInChildren<engine::Animator>(true);
  cycle_ = std::make_unique<walk::WalkCycle>(animator.get());
  if (engine::Object* parent = object().parent()) {
    parentMove = parent->get<PathMover>();
  }
  if (parentMove) {
    parentMove->onAIUpdate = [this](float steer, float brake, float throttle, bool upside) {
      OnAIUpdate(steer, brake, throttle, upside);
    };
  }
  lastPos = object().position();
}

void PedestrianController::OnAIUpdate(float steering, float brake, float throttle, bool) {
  // Full brake without throttle gives -1, which the clamp turns into 0, so the walk never runs
  // backwards.
  speed = std::clamp(throttle - brake, 0.0f, 1.0f);
  direction = steering;
}

float PedestrianController::UpdateSpeed() const {
  return body ? body->velocity().z : 0.0f;
}

void PedestrianController::update() {
  // Comes before the asleep_ test, or a sleeper would never get to measure its distance and wake.
  sleepWhenFar();
  if (!animator || asleep_) {
    return;
  }
  // Puts back the rotation-only freeze after a contact has changed the constraints, and writes
  // only when they differ.
  if (body && body->constraints() != engine::kFreezeRotation) {
    body->setConstraints(engine::kFreezeRotation);
  }
  // A walker its mover holds stands still.
  const bool held = parentMove && (!parentMove->enabled() || parentMove->speed() <= 0);
  cycle_->Move(held ? 0.0f : speed, direction * kTurnDegrees);
  lastPos = object().position();
}

void PedestrianController::sleepWhenFar() {
  GameManager* manager = GameManager::gameManager;
  const engine::RigidBody* car = manager != nullptr ? manager->myCarRigidbody.get() : nullptr;
  if (car == nullptr) {
    return;
  }
  const glm::vec3 to = car->object().position() - object().position();
  // Measured on the ground plane, so a difference in height does not count.
  const bool asleep = traffic::sleepsAt(glm::length(glm::vec2(to.x, to.z)), asleep_);
  // Going on only when the state changes saves searching the object for colliders every frame.
  if (asleep == asleep_) {
    return;
  }
  asleep_ = asleep;
  traffic::setColliders(object(), !asleep);
  if (animator) {
    animator->setEnabled(!asleep);
  }
}

void PedestrianController::standFirm() {
  if (body) {
    // The freeze and the larger mass together keep the car from shoving the walker along.
    body->setConstraints(engine::kFreezeAll);
    body->setMass(kStandingMass);
  }
}

void PedestrianController::onTriggerStay(engine::Collider& other) {
  if (other.object().tag() != zone::kCarTag) {
    return;
  }
  standFirm();
  if (parentMove) {
    parentMove->setEnabled(false);
  }
}

void PedestrianController::onCollisionEnter(const engine::Collision& collision) {
  if (collision.object == nullptr || collision.object->tag() != zone::kCarTag) {
    return;
  }
  standFirm();
  GameManager* manager = zone::manager();
  if (manager == nullptr) {
    return;
  }
  manager->ignoredRule = true;
  manager->currentDamage -= 1;
  GameConstants::run.signaldemage += 1;
  manager->notificationTime = kHitNotificationSeconds;
  if (instantGameOver) {
    // Set after the decrement and before LoseCheck(), so that 0 is the value in force when the
    // loss is judged.
    manager->currentDamage = 0;
  }
  zone::Redraw();
  zone::LoseCheck();
}

void PedestrianController::onCollisionExit(const engine::Collision& collision) {
  if (collision.object == nullptr || collision.object->tag() != zone::kCarTag) {
    return;
  }
  if (body) {
    // Lifts the full freeze and the standing mass; update() restores the rotation freeze on its
    // next run while awake.
    body->setConstraints(engine::kFreezeNone);
    body->setMass(1);
  }
  if (parentMove) {
    parentMove->setEnabled(true);
  }
}

}  // namespace game
