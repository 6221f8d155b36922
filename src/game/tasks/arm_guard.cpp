/*
 * Undoes a frame's turn of the arm when it would overlap a simulated body. start() records the
 * first rotation, and lateUpdate() either accepts the new one into `last_` or puts `last_` back.
 */
#include "game/tasks/arm_guard.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace game {

namespace {

glm::vec3 barMiddle(const engine::BoxCollider& box) {
  return box.object().transformPoint(box.center());
}

}  // namespace

void ArmGuard::start() {
  if (!bar) {
    bar = object().get<engine::BoxCollider>();
  }
  last_ = object().local().rotation;
}

bool ArmGuard::touchesCar() const {
  const engine::BoxCollider* box = bar.get();
  if (box == nullptr) {
    return false;
  }
  const engine::Object& turning = box->object();
  // The overlap query takes half extents in world units; abs() keeps a mirrored scale from making
  // them negative, so size 4 at scale -1 gives 2.
  const glm::vec3 half = box->size() * glm::abs(turning.lossyScale()) * 0.5f;
  engine::QueryFilter filter;
  filter.layers = engine::kAllLayers;
  // Without this the arm's own body could be found.
  filter.ignoreBody = box->attachedRigidbody();
  for (engine::Collider* other :
       engine::Physics::overlapBox(barMiddle(*box), half, turning.rotation(), filter)) {
    const engine::RigidBody* body = other->attachedRigidbody();
    if (body != nullptr && !body->isKinematic()) {
      return true;
    }
  }
  return false;
}

void ArmGuard::lateUpdate() {
  const glm::quat now = object().local().rotation;
  // A still arm skips the overlap query.
  if (bar && now != last_ && touchesCar()) {
    object().local().rotation = last_;  // held where it was, clear of the car
    return;
  }
  last_ = now;
}

}  // namespace game
