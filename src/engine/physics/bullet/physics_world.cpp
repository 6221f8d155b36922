#include "engine/physics/bullet/physics_world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/trigger_overlap.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

// A body that changes again while it is rebuilt (an awake making colliders) settles in a few
// passes; more means a loop, and the rest waits for the next step.
constexpr int kMaxFlushPasses = 8;
// How far ahead of a moving object its broadphase bounds reach, in halves of its size.
constexpr float kBoundsAhead = 1.0f;

// Called by the narrow phase for every new or refreshed contact point. It tags the point with
// the compound children it joins, so reports can name colliders, and gives the point the
// friction and bounce of those two colliders rather than of the whole bodies.
bool onContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                    const btCollisionObjectWrapper* wrapper1, int, int) {
  point.m_index0 = childIndex(wrapper0);
  point.m_index1 = childIndex(wrapper1);
  const Record* a = recordOf(wrapper0->getCollisionObject());
  const Record* b = recordOf(wrapper1->getCollisionObject());
  const Collider* colliderA = a != nullptr ? a->colliderAt(point.m_index0) : nullptr;
  const Collider* colliderB = b != nullptr ? b->colliderAt(point.m_index1) : nullptr;
  if (colliderA == nullptr || colliderB == nullptr) {
    return true;
  }
  const PhysicsMaterial& ma = colliderA->material();
  const PhysicsMaterial& mb = colliderB->material();
  point.m_combinedFriction =
      combineMaterial(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine);
  point.m_combinedRestitution =
      combineMaterial(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                               btBroadphaseProxy* proxy1) const override {
    const Record* a = recordOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const Record* b = recordOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    return a != nullptr && b != nullptr && world_.shouldPair(*a, *b);
  }

 private:
  const PhysicsWorld& world_;
};

// Drops broadphase pairs that the layer matrix no longer allows.
class PairPruner : public btOverlapCallback {
 public:
  explicit PairPruner(const PhysicsWorld& world) : world_(world) {}
  bool processOverlap(btBroadphasePair& pair) override {
    const Record* a = recordOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const Record* b = recordOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    return a == nullptr || b == nullptr || !world_.shouldPair(*a, *b);
  }

 private:
  const PhysicsWorld& world_;
};

}  // namespace

// The index of the wrapper just below the root, when the root is a compound: children are
// walked with one wrapper per level, and the first level names the compound's child.
int childIndex(const btCollisionObjectWrapper* wrapper) {
  const btCollisionObjectWrapper* below = nullptr;
  while (wrapper->m_parent != nullptr) {
    below = wrapper;
    wrapper = wrapper->m_parent;
  }
  if (below != nullptr && wrapper->getCollisionShape()->isCompound()) {
    return below->m_index;
  }
  return 0;
}

Record* recordOf(const btCollisionObject* object) {
  return object != nullptr ? static_cast<Record*>(object->getUserPointer()) : nullptr;
}

Collider* Record::colliderAt(int child) const {
  if (colliders.size() == 1) {
    return colliders.front();
  }
  if (child < 0 || child >= static_cast<int>(colliders.size())) {
    return nullptr;
  }
  return colliders[static_cast<size_t>(child)];
}

glm::vec3 Record::reportVelocity() const {
  if (kind == RecordKind::Dynamic) {
    return velocityBefore;
  }
  if (kind == RecordKind::Kinematic && body != nullptr) {
    return body->velocity();
  }
  return glm::vec3(0.0f);
}

PhysicsWorld::PhysicsWorld() {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  triggerTests_ = registerTriggerOverlap(*dispatcher_, *configuration_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  // A moving object's bounds are stretched ahead of it by half its size, so a walker or a car
  // of the traffic re-enters the bounds tree every few steps rather than on every step.
  broadphase_->setVelocityPrediction(kBoundsAhead);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                        solver_.get(), configuration_.get());
  dynamics_->setGravity(btVector3(0, PhysicsSystem::kGravity, 0));
  // Static colliders sleep; with this off their bounds are never refreshed per step.
  dynamics_->setForceUpdateAllAabbs(false);
  pairFilter_ = std::make_unique<PairFilter>(*this);
  dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  gContactAddedCallback = onContactAdded;
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& [joint, record] : jointRecords_) {
    dynamics_->removeConstraint(record->constraint.get());
    record->joint->record_ = nullptr;
  }
  jointRecords_.clear();
  for (auto& [raw, record] : records_) {
    dynamics_->removeRigidBody(record->object.get());
    for (Collider* collider : record->colliders) {
      if (collider != nullptr) {
        collider->record_ = nullptr;
      }
    }
    if (record->body != nullptr) {
      record->body->record_ = nullptr;
    }
  }
  records_.clear();
}

// ---- registration ----

void PhysicsWorld::bodyEnabled(RigidBody& body) {
  body.registered_ = true;
  dirtyBodies_.emplace_back(&body);
}

void PhysicsWorld::bodyDisabled(RigidBody& body) {
  if (!body.registered_) {
    return;
  }
  body.registered_ = false;
  saveBodyState(body);
  std::vector<Record*> owned = bodyRecords_[&body];
  for (Record* record : owned) {
    // Its colliders stay; without the body they become static, or join a body above.
    for (Collider* collider : record->colliders) {
      if (collider != nullptr) {
        dirtyColliders_.emplace_back(collider);
      }
    }
    destroyRecord(record);
  }
  bodyRecords_.erase(&body);
}

void PhysicsWorld::bodyChanged(RigidBody& body) {
  if (body.registered_) {
    dirtyBodies_.emplace_back(&body);
  }
}

void PhysicsWorld::colliderEnabled(Collider& collider) {
  collider.registered_ = true;
  dirtyColliders_.emplace_back(&collider);
}

void PhysicsWorld::colliderDisabled(Collider& collider) {
  if (!collider.registered_) {
    return;
  }
  collider.registered_ = false;
  detachCollider(collider);
  contacts_.remove(collider);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  if (collider.registered_) {
    dirtyColliders_.emplace_back(&collider);
  }
}

void PhysicsWorld::colliderMoved(Collider& collider) {
  Record* record = collider.record_;
  if (!collider.registered_ || record == nullptr) {
    return;
  }
  if (record->kind == RecordKind::Static) {
    movedStatics_.emplace_back(&collider);
  } else if (record->kind == RecordKind::Dynamic) {
    bodyChanged(*record->body);  // a part moved within its body: remake the compound
  }
}

RigidBody* PhysicsWorld::ownerOf(const Collider& collider) const {
  for (const Object* at = &collider.object(); at != nullptr; at = at->parent()) {
    RigidBody* body = at->get<RigidBody>();
    if (body != nullptr && body->registered_) {
      return body;
    }
  }
  return nullptr;
}

std::vector<Collider*> PhysicsWorld::collidersOf(RigidBody& body) const {
  std::vector<Collider*> found;
  for (Collider* collider : body.object().getAllInChildren<Collider>()) {
    if (collider->registered_ && ownerOf(*collider) == &body) {
      found.push_back(collider);
    }
  }
  return found;
}

void PhysicsWorld::flush() {
  for (int pass = 0; pass < kMaxFlushPasses; ++pass) {
    if (dirtyBodies_.empty() && dirtyColliders_.empty()) {
      break;
    }
    std::vector<Ref<Collider>> colliders;
    colliders.swap(dirtyColliders_);
    for (const auto& ref : colliders) {
      Collider* collider = ref.get();
      if (collider == nullptr || !collider->registered_) {
        continue;
      }
      if (RigidBody* owner = ownerOf(*collider)) {
        dirtyBodies_.emplace_back(owner);
      } else {
        buildStatic(*collider);
      }
    }
    std::vector<Ref<RigidBody>> bodies;
    bodies.swap(dirtyBodies_);
    std::unordered_set<RigidBody*> built;
    for (const auto& ref : bodies) {
      RigidBody* body = ref.get();
      if (body != nullptr && built.insert(body).second) {
        buildBody(*body);
      }
    }
  }
  syncMovedStatics();
  std::vector<Ref<HingeJoint>> joints;
  joints.swap(dirtyJoints_);
  for (const auto& ref : joints) {
    if (HingeJoint* joint = ref.get()) {
      buildJoint(*joint);
    }
  }
}

// ---- layers ----

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) {
    return;
  }
  if (ignore) {
    layerMasks_[a] &= ~layerBit(b);
    layerMasks_[b] &= ~layerBit(a);
  } else {
    layerMasks_[a] |= layerBit(b);
    layerMasks_[b] |= layerBit(a);
  }
  PairPruner pruner(*this);
  dynamics_->getPairCache()->processAllOverlappingPairs(&pruner, dispatcher_.get());
  // Pairs newly allowed appear once their objects' bounds next move; wake what is asleep.
  for (Record* record : dynamic_) {
    record->object->activate(true);
  }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) {
    return true;
  }
  return (layerMasks_[a] & layerBit(b)) != 0;
}

bool PhysicsWorld::shouldPair(const Record& a, const Record& b) const {
  if (a.body != nullptr && a.body == b.body) {
    return false;  // parts of one body never touch each other
  }
  if (!layersCollide(a.layer, b.layer)) {
    return false;
  }
  if (a.kind == RecordKind::Dynamic || b.kind == RecordKind::Dynamic) {
    return true;
  }
  if (a.kind == RecordKind::Static && b.kind == RecordKind::Static) {
    return false;
  }
  // Kinematic, follower and static solids only matter to each other through triggers.
  return a.trigger || b.trigger;
}

}  // namespace engine::detail
