// A waypoint car's detectors.
#include "game/traffic/ai_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"
#include "game/traffic/waypoint_driver.h"
#include "game/traffic/waypoints.h"

namespace game {

namespace {

// Turns contacts at a detector into two switches on the parent car: the position freeze of its
// rigid body and the enabled flag of its driver. awake() finds both on the parent, start() freezes
// the body and switches the driver off, and the trigger callbacks then change them according to
// isFrontDetector. A contact at the rear can only set the car going, while the front stops it and
// sets it going again when the obstacle leaves. Detectors under one parent act on the same body
// and driver, so the latest call decides.
engine::Object* grandparent(const engine::Collider& collider) {
  engine::Object* parent = collider.object().parent();
  return parent != nullptr ? parent->parent() : nullptr;
}

bool grandparentHasBody(const engine::Collider& collider) {
  engine::Object* above = grandparent(collider);
  return above != nullptr && above->get<engine::RigidBody>() != nullptr;
}

bool namedBody(const engine::Collider& collider) {
  return collider.object().name() == "body";
}

}  // namespace

bool isCarBody(const engine::Collider& collider) {
  const std::string& tag = collider.object().tag();
  return (tag == zone::kCarTag || namedBody(collider)) && grandparentHasBody(collider);
}

void AIBehaviour::awake() {
  reason = AdShow::AdFanYi("紧急信号！", "Emergency Signal!");
  engine::Object* parent = object().parent();
  if (parent != nullptr) {
    myCar = parent->get<AICarDriver>();
    rigid = parent->get<engine::RigidBody>();
  }
}

void AIBehaviour::start() {
  hold();
  if (myCar) {
    myCar->motorInput = 0;
  }
  drive(false);
}

// Adds the position bits to the mask already set, so that a rotation freeze on the body survives
// both this and release().
void AIBehaviour::hold() {
  if (rigid) {
    rigid->setConstraints(rigid->constraints() | engine::kFreezePosition);
  }
}

void AIBehaviour::release() {
  if (rigid) {
    rigid->setConstraints(rigid->constraints() & ~engine::kFreezePosition);
  }
}

void AIBehaviour::drive(bool on) {
  if (myCar) {
    myCar->setEnabled(on);
  }
}

void AIBehaviour::update() {
  AICarDriver* car = myCar.get();
  if (car == nullptr || !car->container) {
    return;
  }
  // An empty container counts as finished at once (0 >= 0). The test repeats every frame, so a
  // later release by a trigger lasts only until the next update.
  if (car->totalWaypointPassed >= static_cast<int>(car->container->size())) {
    hold();
    drive(false);
  }
}

void AIBehaviour::fixedUpdate() {
  // Cleared each physics step, so the first obstacle that onTriggerStay finds does the work and
  // the rest of that step's contacts return early.
  blocked_ = false;
}

void AIBehaviour::onTriggerEnter(engine::Collider& other) {
  if (isCarBody(other)) {
    release();
    if (isFrontDetector) {
      drive(false);
      // Only the player is charged for blocking the way; other cars are simply waited for.
      if (isEmergencyVehicle && zone::isPlayerCar(other)) {
        const int amount = zone::RoadSignPenalty();
        zone::Charge(amount);
        zone::Clamp();
        zone::PopUp(-amount, reason);
      }
    } else {
      drive(true);
    }
  }
  if (isFrontDetector && (namedBody(other) || other.object().tag() == kStopTag)) {
    hold();
    drive(false);
  }
}

void AIBehaviour::onTriggerStay(engine::Collider& other) {
  if (!isFrontDetector || blocked_) {
    return;
  }
  if (grandparentHasBody(other) || namedBody(other) || other.object().tag() == kStopTag) {
    blocked_ = true;
    hold();
    drive(false);
  }
}

void AIBehaviour::onTriggerExit(engine::Collider& other) {
  if (!isFrontDetector) {
    return;
  }
  // The first obstacle collider to leave sets the car going. If another still overlaps,
  // onTriggerStay stops the car again.
  if (grandparentHasBody(other) || namedBody(other) || other.object().tag() == kStopTag) {
    drive(true);
    release();
  }
}

}  // namespace game
