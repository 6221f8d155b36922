/*
 * Passes a collider's changes on to the physics system of its world. That system is looked up in
 * onEnable and kept, so before then the setters only store their values and markMoved does
 * nothing.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
  if (trigger_ != trigger) {
    trigger_ = trigger;
    shapeChanged();
  }
}

void Collider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

RigidBody* Collider::attachedRigidbody() const {
  // A record already names the body, null for a static collider, so the parents are not searched.
  if (record_ != nullptr) {
    return record_->body;
  }
  // Starts at the collider's own object, so the nearest enabled body wins; a disabled one is
  // passed over.
  for (const Object* at = &object(); at != nullptr; at = at->parent()) {
    if (RigidBody* body = at->get<RigidBody>(); body != nullptr && body->isActiveAndEnabled()) {
      return body;
    }
  }
  return nullptr;
}

void Collider::markMoved() {
  if (system_ != nullptr) {
    system_->internals().colliderMoved(*this);
  }
}

void Collider::shapeChanged() {
  if (system_ != nullptr) {
    system_->internals().colliderChanged(*this);
  }
}

void Collider::onEnable() {
  system_ = world().system<PhysicsSystem>();
  if (system_ != nullptr) {
    system_->internals().colliderEnabled(*this);
  }
}

void Collider::onDisable() {
  if (system_ != nullptr) {
    system_->internals().colliderDisabled(*this);
  }
}

void Collider::onDestroy() {
  onDisable();  // nothing happens twice: a collider leaves once
}

}  // namespace engine
