/*
 * Sends hinge settings to the physics by two routes. Another body, anchor or axis moves the hinge
 * itself, so those setters clear framesSet_ and report through changed(). Limits and motor leave
 * the frames alone and are applied to the joint that already exists.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"

namespace engine {

void HingeJoint::setConnectedBody(RigidBody* body) {
  connected_ = body;
  // The stored frames belong to the old pair of bodies; left set, they would carry the old angle 0
  // over to the new pair.
  framesSet_ = false;
  changed();
}

void HingeJoint::setAnchor(const glm::vec3& anchor) {
  anchor_ = anchor;
  framesSet_ = false;
  changed();
}

void HingeJoint::setAxis(const glm::vec3& axis) {
  axis_ = axis;
  framesSet_ = false;
  changed();
}

void HingeJoint::setUseLimits(bool use) {
  useLimits_ = use;
  settingsChanged();
}

void HingeJoint::setLimits(const JointLimits& limits) {
  limits_ = limits;
  settingsChanged();
}

void HingeJoint::setUseMotor(bool use) {
  useMotor_ = use;
  settingsChanged();
}

void HingeJoint::setMotor(const JointMotor& motor) {
  motor_ = motor;
  settingsChanged();
}

float HingeJoint::angle() const {
  // A hinge that is not built reads 0, the same as one standing at its starting angle.
  if (system_ == nullptr || record_ == nullptr) {
    return 0;
  }
  return system_->internals().jointAngle(*record_);
}

float HingeJoint::velocity() const {
  if (system_ == nullptr || record_ == nullptr) {
    return 0;
  }
  return system_->internals().jointVelocity(*record_);
}

void HingeJoint::onEnable() {
  system_ = world().system<PhysicsSystem>();
  if (system_ != nullptr) {
    system_->internals().jointEnabled(*this);
  }
}

void HingeJoint::onDisable() {
  if (system_ != nullptr && registered_) {
    system_->internals().jointDisabled(*this);
  }
}

void HingeJoint::onDestroy() {
  onDisable();
}

void HingeJoint::changed() {
  if (system_ != nullptr) {
    system_->internals().jointChanged(*this);
  }
}

void HingeJoint::settingsChanged() {
  // With no joint built the values just wait in their fields.
  if (system_ != nullptr && record_ != nullptr) {
    system_->internals().applySettings(*record_);
  }
}

}  // namespace engine
