/*
 * Passes a body's settings, velocities and forces to its simulated Bullet body when there is one,
 * and otherwise works from its own fields. Settings are stored first and the physics world is then
 * told, so they may be set before the component is enabled. Run-time calls go through
 * dynamicRecord(), which applies pending changes before handing out the simulated body. When that
 * returns null, velocities and the sleep flag are read and written in fields, while forces and
 * torques are dropped.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace engine {

using detail::Record;
using detail::toBt;
using detail::toGlm;

// The system is looked up once per enabling. In a world without a PhysicsSystem the pointer stays
// null, and the body then works from its fields alone.
void RigidBody::onEnable() {
  system_ = world().system<PhysicsSystem>();
  if (system_ != nullptr) {
    system_->internals().bodyEnabled(*this);
  }
}

void RigidBody::onDisable() {
  if (system_ != nullptr) {
    system_->internals().bodyDisabled(*this);
  }
}

// If disabling came first, bodyDisabled is called again for the same body, since system_ is not
// cleared.
void RigidBody::onDestroy() {
  onDisable();
}

void RigidBody::changed() {
  if (system_ != nullptr) {
    system_->internals().bodyChanged(*this);
  }
}

Record* RigidBody::dynamicRecord() const {
  if (system_ == nullptr || !registered_ || kinematic_) {
    return nullptr;
  }
  // flush() may build the simulated body, so record_ must be read after it. A const getter such as
  // velocity() can therefore trigger that work.
  system_->internals().flush();
  return record_ != nullptr && record_->kind == detail::RecordKind::Dynamic ? record_ : nullptr;
}

void RigidBody::setMass(float kilograms) {
  mass_ = kilograms;
  changed();
}

void RigidBody::setDrag(float perSecond) {
  if (drag_ == perSecond) {
    return;
  }
  // Drag has its own notice, separate from the bodyChanged used by the other settings.
  drag_ = perSecond;
  if (system_ != nullptr) {
    system_->internals().bodyDragChanged(*this);
  }
}

void RigidBody::setAngularDrag(float perSecond) {
  if (angularDrag_ == perSecond) {
    return;
  }
  angularDrag_ = perSecond;
  if (system_ != nullptr) {
    system_->internals().bodyDragChanged(*this);
  }
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ != kinematic) {
    kinematic_ = kinematic;
    changed();
  }
}

void RigidBody::setUseGravity(bool gravity) {
  if (gravity_ != gravity) {
    gravity_ = gravity;
    changed();
  }
}

void RigidBody::setConstraints(unsigned constraints) {
  constraints_ = constraints;
  changed();
}

glm::vec3 RigidBody::centerOfMass() const {
  if (Record* record = dynamicRecord()) {
    return record->centerOfMass;
  }
  // The fallback is the value last set, or zero after a reset; it is not worked out from the
  // colliders here.
  return center_;
}

void RigidBody::setCenterOfMass(const glm::vec3& local) {
  customCenter_ = true;
  center_ = local;
  changed();
}

void RigidBody::resetCenterOfMass() {
  customCenter_ = false;
  center_ = glm::vec3(0.0f);
  changed();
}

glm::vec3 RigidBody::worldCenterOfMass() const {
  if (Record* record = dynamicRecord()) {
    return toGlm(record->object->getCenterOfMassPosition());
  }
  // Rotation is applied but scale is not. With the object at (0, 1, 0) turned 90° about y, a local
  // centre of (0, 0, 1) gives (1, 1, 0).
  return object().position() + object().rotation() * center_;
}

glm::vec3 RigidBody::velocity() const {
  if (Record* record = dynamicRecord()) {
    return toGlm(record->object->getLinearVelocity());
  }
  return velocity_;
}

void RigidBody::setVelocity(const glm::vec3& velocity) {
  if (Record* record = dynamicRecord()) {
    record->object->setLinearVelocity(toBt(velocity));
    // Bullet does not move a sleeping body, so it must be woken for the new velocity to take
    // effect.
    record->object->activate();
    return;
  }
  velocity_ = velocity;
}

glm::vec3 RigidBody::angularVelocity() const {
  if (Record* record = dynamicRecord()) {
    return toGlm(record->object->getAngularVelocity());
  }
  return angularVelocity_;
}

void RigidBody::setAngularVelocity(const glm::vec3& velocity) {
  if (Record* record = dynamicRecord()) {
    record->object->setAngularVelocity(toBt(velocity));
    record->object->activate();
    return;
  }
  angularVelocity_ = velocity;
}

glm::vec3 RigidBody::pointVelocity(const glm::vec3& worldPoint) const {
  if (Record* record = dynamicRecord()) {
    // Bullet's "local point" is an offset from the centre of mass along world axes. With velocity
    // (0, 0, 10), spin (0, 2, 0) and offset (1, 0, 0), the point moves at (0, 0, 8).
    btVector3 offset = toBt(worldPoint) - record->object->getCenterOfMassPosition();
    return toGlm(record->object->getVelocityInLocalPoint(offset));
  }
  // Kinematic (or not simulated): it turns about its object's origin.
  return velocity_ + glm::cross(angularVelocity_, worldPoint - object().position());
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
  Record* record = dynamicRecord();
  if (record == nullptr) {
    return;
  }
  btRigidBody& body = *record->object;
  // The floor keeps a zero inverse mass from giving an infinite force. For 1000 kg, an
  // acceleration of 2 m/s² becomes 2000 N.
  float mass = 1.0f / std::max(body.getInvMass(), 1e-9f);
  // Forces add up until the next step, while impulses change the velocity at once. WheelSolver
  // relies on that when it reads velocities between its impulses.
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(toBt(force));
      break;
    case ForceMode::Acceleration:
      body.applyCentralForce(toBt(force * mass));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(toBt(force));
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(toBt(force * mass));
      break;
  }
  body.activate();
}

void RigidBody::addRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  addForce(object().rotation() * localForce, mode);
}

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
  Record* record = dynamicRecord();
  if (record == nullptr) {
    return;
  }
  btRigidBody& body = *record->object;
  float mass = 1.0f / std::max(body.getInvMass(), 1e-9f);
  // The lever arm runs from the centre of mass, not from the object's origin. In the mass-free
  // modes only the linear part is independent of mass; the spin gained still depends on the
  // inertia.
  btVector3 offset = toBt(worldPoint) - body.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(toBt(force), offset);
      break;
    case ForceMode::Acceleration:
      body.applyForce(toBt(force * mass), offset);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(toBt(force), offset);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(toBt(force * mass), offset);
      break;
  }
  body.activate();
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
  Record* record = dynamicRecord();
  if (record == nullptr) {
    return;
  }
  btRigidBody& body = *record->object;
  // The two mass-free modes change the spin directly: over one step for an acceleration.
  btVector3 spin = toBt(torque) * body.getAngularFactor();
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(toBt(torque));
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(toBt(torque));
      break;
    // setAngularVelocity does not apply the angular factor as Bullet's torque calls do, so spin
    // already carries it. Without that, an axis with factor 0 would start turning.
    case ForceMode::Acceleration:
      body.setAngularVelocity(body.getAngularVelocity() +
                              spin * static_cast<float>(Time::kFixedStep));
      break;
    case ForceMode::VelocityChange:
      body.setAngularVelocity(body.getAngularVelocity() + spin);
      break;
  }
  body.activate();
}

void RigidBody::addRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  addTorque(object().rotation() * localTorque, mode);
}

bool RigidBody::isSleeping() const {
  if (Record* record = dynamicRecord()) {
    // A body that Bullet only wants to deactivate still counts as awake.
    return record->object->getActivationState() == ISLAND_SLEEPING;
  }
  return sleeping_;
}

void RigidBody::wakeUp() {
  if (Record* record = dynamicRecord()) {
    // Activating also resets Bullet's deactivation timer, so the body must be quiet for the full
    // period before it sleeps again.
    record->object->activate(true);
    return;
  }
  sleeping_ = false;
}

void RigidBody::sleep() {
  if (Record* record = dynamicRecord()) {
    // The velocities are cleared first, or the body would carry on with its old motion when woken.
    record->object->setLinearVelocity(btVector3(0, 0, 0));
    record->object->setAngularVelocity(btVector3(0, 0, 0));
    record->object->setActivationState(ISLAND_SLEEPING);
    return;
  }
  sleeping_ = true;
}

}  // namespace engine
