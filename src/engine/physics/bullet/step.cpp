// One simulation step: bring moved objects in, step, write poses back, report contacts.
#include <algorithm>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

// An object further than this from where the last step left it was moved by code (m), or
// turned by more than about 0.2 degrees (as 1 - |cos(half angle)|).
constexpr float kMovedDistance = 1e-4f;
constexpr float kMovedTurn = 1e-6f;
// The bounds trees are rebuilt whole once this many objects were made or removed since the last
// rebuild, or a tenth of those there are, whichever is more: a level's town arrives in one batch,
// and its road users are replaced in another.
constexpr int kRebuildAfterChanges = 64;
constexpr int kRebuildShare = 10;
// Steps a new object takes to move from the broadphase's tree of moving objects into its tree of
// still ones, where the town's objects end up.
constexpr int kSettleSteps = 2;

bool movedSince(const Object& object, const glm::vec3& position, const glm::quat& rotation) {
  float turn = 1.0f - std::abs(glm::dot(object.rotation(), rotation));
  return glm::distance(object.position(), position) > kMovedDistance || turn > kMovedTurn;
}

}  // namespace

void PhysicsWorld::step(double seconds) {
  flush();
  syncBeforeStep(seconds);
  applySprings();
  // No substeps: the world calls once per fixed step, and this is exactly one.
  dynamics_->stepSimulation(static_cast<btScalar>(seconds), 0);
  rebuildBoundsTreesWhenSettled();
  writeBackAfterStep();
  contacts_.update(*dispatcher_);
}

// The broadphase files each new object into its trees one at a time, which leaves the trees of
// a whole town lopsided, and every ray walks them: rebuilt top down once the batch has settled,
// a wheel's short ray walks them at less than half the cost. A rebuild of a town takes a few
// milliseconds, once a load.
void PhysicsWorld::rebuildBoundsTreesWhenSettled() {
  const int objects = dynamics_->getNumCollisionObjects();
  if (changedSinceRebuild_ < std::max(kRebuildAfterChanges, objects / kRebuildShare)) {
    return;
  }
  if (++settledSteps_ <= kSettleSteps) {
    return;
  }
  broadphase_->optimize();
  changedSinceRebuild_ = 0;
  settledSteps_ = 0;
}

void PhysicsWorld::syncKinematicBody(RigidBody& body, double seconds) {
  const Object& object = body.object();
  glm::vec3 position = object.position();
  glm::quat rotation = object.rotation();
  body.velocity_ = glm::vec3(0.0f);
  body.angularVelocity_ = glm::vec3(0.0f);
  if (body.hasLastPose_ && seconds > 0) {
    float dt = static_cast<float>(seconds);
    body.velocity_ = (position - body.lastPosition_) / dt;
    // Most of the town's kinematic bodies stand still or run straight: a turn of nothing is no
    // spin, and its angle need not be worked out.
    if (rotation != body.lastRotation_) {
      glm::quat turn = canonical(rotation * glm::inverse(body.lastRotation_));
      float angle = glm::angle(turn);
      if (angle > 0) {
        body.angularVelocity_ = glm::axis(turn) * (angle / dt);
      }
    }
  }
  body.lastPosition_ = position;
  body.lastRotation_ = rotation;
  body.hasLastPose_ = true;
}

void PhysicsWorld::syncBeforeStep(double seconds) {
  kinematicBodies_.erase(std::remove_if(kinematicBodies_.begin(), kinematicBodies_.end(),
                                        [](const auto& ref) { return !ref; }),
                         kinematicBodies_.end());
  for (const auto& ref : kinematicBodies_) {
    syncKinematicBody(*ref, seconds);
  }
  // The solver reads a kinematic object's velocity from how far it moved since last step.
  for (Record* record : kinematic_) {
    placeSingle(*record);
    refreshLayer(*record, record->colliders.front()->object().layer());
  }
  for (Record* record : dynamic_) {
    btRigidBody& simulated = *record->object;
    const Object& object = record->body->object();
    refreshLayer(*record, object.layer());
    if (movedSince(object, record->writtenPosition, record->writtenRotation)) {
      glm::vec3 position = object.position();
      glm::quat rotation = object.rotation();
      btTransform pose = toBt(position + rotation * record->centerOfMass, rotation);
      simulated.setWorldTransform(pose);
      simulated.setInterpolationWorldTransform(pose);
      simulated.activate(true);
      record->writtenPosition = position;
      record->writtenRotation = rotation;
    }
    record->velocityBefore = toGlm(simulated.getLinearVelocity());
  }
}

void PhysicsWorld::writeBackAfterStep() {
  for (Record* record : dynamic_) {
    const btRigidBody& simulated = *record->object;
    RigidBody& body = *record->body;
    Object& object = body.object();
    bool active = simulated.isActive();
    if (!active && !record->wasActive) {
      continue;  // asleep, and already drawn at rest
    }
    LocalTransform before = object.local();
    if (active) {
      const btTransform& pose = simulated.getWorldTransform();
      glm::quat rotation = toGlm(pose.getRotation());
      object.setPosition(toGlm(pose.getOrigin()) - rotation * record->centerOfMass);
      object.setRotation(rotation);
      record->writtenPosition = object.position();
      record->writtenRotation = object.rotation();
    }
    if (body.interpolate()) {
      object.setPreviousPose(active ? before : object.local());
    } else {
      object.clearPreviousPose();
    }
    record->wasActive = active;
  }
  for (Record* record : followers_) {
    placeSingle(*record);
    refreshLayer(*record, record->colliders.front()->object().layer());
  }
}

void PhysicsWorld::refreshLayer(Record& record, int layer) {
  if (record.layer == layer) {
    return;
  }
  record.layer = layer;
  // Re-adding makes a new broadphase entry, which is paired against everything it overlaps
  // under the new layer; contacts of the old entry end with it.
  dynamics_->removeRigidBody(record.object.get());
  dynamics_->addRigidBody(record.object.get());
}

}  // namespace engine::detail
