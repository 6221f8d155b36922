// Making and removing the collision objects behind colliders and bodies.
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/shapes.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace engine::detail {

namespace {

constexpr float kMinMass = 1e-4f;  // kg; zero would make the body static
// A body slower than these for a while falls asleep (m/s, rad/s). Low enough that a car
// rolling to a stop is not frozen early.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Drag as the velocity kept per step, 1 / (1 + drag dt), turned into the per-second damping
// the solver applies as (1 - damping)^dt.
float dampingFor(float drag) {
  // If the step were 0.02 s, a drag of 0.5 would keep 1 / 1.01 = 0.9901 per step and 0.9901^50 =
  // 0.608 per second, so the damping would be 0.392. A negative drag counts as zero.
  double dt = Time::kFixedStep;
  double kept = 1.0 / (1.0 + std::max(0.0f, drag) * dt);
  return static_cast<float>(1.0 - std::pow(kept, 1.0 / dt));
}

// The three bits from `firstBit` upwards are x, y and z, and a set bit gives its axis a factor of
// 0, so the solver cannot change the velocity there. With firstBit 2 and constraints 4 the result
// is (1, 0, 1).
btVector3 freezeFactors(unsigned constraints, unsigned firstBit) {
  auto factor = [&](unsigned axis) {
    return (constraints & (firstBit << axis)) != 0 ? 0.0f : 1.0f;
  };
  return btVector3(factor(0), factor(1), factor(2));
}

// One solid collider while its body is being built; `built` owns the shape until buildDynamic
// moves it into the record.
struct Part {
  Collider* collider;
  BuiltShape built;
  glm::vec3 position;  // in the body object's rotated frame, from its origin
  glm::quat rotation;
};

// The inertia of the parts about the centre of mass, sharing the mass by volume. Only the
// diagonal is kept: the body frame is taken as the principal axes, as it is for a car.
glm::vec3 inertiaOf(const std::vector<Part>& parts, float mass, const glm::vec3& center) {
  float volume = 0;
  for (const Part& part : parts) {
    volume += part.built.volume;
  }
  // Reached when there are no parts, or only flat hulls without volume; the shares below would
  // divide by zero.
  if (volume <= 0) {
    return glm::vec3(mass / 6.0f);  // a 1 m cube
  }
  glm::mat3 total(0.0f);
  for (const Part& part : parts) {
    float share = mass * part.built.volume / volume;
    btVector3 local;
    part.built.shape->calculateLocalInertia(share, local);
    glm::mat3 turn = glm::mat3_cast(part.rotation);
    glm::mat3 diagonal(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
      diagonal[axis][axis] = local[axis];
    }
    // Bullet gives the inertia along the shape's own axes, so it is turned into the body's axes
    // before the parts are summed.
    glm::mat3 own = turn * diagonal * glm::transpose(turn);
    glm::vec3 d = part.position - center;
    // The parallel axis theorem: a 2 kg part 3 m along x from the centre adds 2 * 9 = 18 to the y
    // and z terms and nothing to x.
    glm::mat3 shift = share * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    total += own + shift;
  }
  return glm::vec3(total[0][0], total[1][1], total[2][2]);
}

// Positions are weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give x = 3. Without
// any volume the body's origin serves as the centre.
glm::vec3 centroidOf(const std::vector<Part>& parts) {
  float volume = 0;
  glm::vec3 sum(0.0f);
  for (const Part& part : parts) {
    volume += part.built.volume;
    sum += part.position * part.built.volume;
  }
  return volume > 0 ? sum / volume : glm::vec3(0.0f);
}

}  // namespace

// The pose has no scale in it, because buildShape has already worked the scale into the shape.
btTransform colliderPose(const Collider& collider) {
  const Object& object = collider.object();
  return toBt(object.transformPoint(collider.center()), object.rotation());
}

// Takes a fully set up record, enters it in the world and the lookups, and keeps it. The Record
// stays at its heap address when `owned` is moved, so the raw pointers handed out here hold until
// destroyRecord.
Record& PhysicsWorld::addRecord(std::unique_ptr<Record> owned) {
  Record& record = *owned;
  record.object->setUserPointer(&record);
  int flags = record.object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (record.trigger) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  // buildSingle gives these objects zero mass, which Bullet flags as static. The flag has to be
  // swapped before addRigidBody, which would otherwise put the object to sleep as a static.
  if (record.kind == RecordKind::Kinematic || record.kind == RecordKind::Follower) {
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    record.object->setActivationState(DISABLE_DEACTIVATION);
  }
  record.object->setCollisionFlags(flags);
  dynamics_->addRigidBody(record.object.get());
  for (Collider* collider : record.colliders) {
    collider->record_ = &record;
  }
  if (record.body != nullptr) {
    bodyRecords_[record.body].push_back(&record);
  }
  switch (record.kind) {
    case RecordKind::Dynamic:
      dynamic_.push_back(&record);
      break;
    case RecordKind::Kinematic:
      kinematic_.push_back(&record);
      break;
    case RecordKind::Follower:
      followers_.push_back(&record);
      break;
    // Statics are on no per-step list; syncMovedStatics deals with the ones that moved.
    case RecordKind::Static:
      break;
  }
  records_.emplace(&record, std::move(owned));
  ++changedSinceRebuild_;
  return record;
}

void PhysicsWorld::removeFromList(std::vector<Record*>& list, Record* record) {
  list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

// Frees the record, so `record` must not be used afterwards. Joints go first, while the object
// they hold still exists, and the object leaves the world before its memory is released.
void PhysicsWorld::destroyRecord(Record* record) {
  dropJointsOf(record);
  dynamics_->removeRigidBody(record->object.get());
  for (Collider* collider : record->colliders) {
    // A slot is null once detachCollider has emptied it, and a collider that now belongs to
    // another record must keep that link.
    if (collider != nullptr && collider->record_ == record) {
      collider->record_ = nullptr;
    }
  }
  if (RigidBody* body = record->body) {
    if (body->record_ == record) {
      body->record_ = nullptr;
    }
    auto it = bodyRecords_.find(body);
    if (it != bodyRecords_.end()) {
      removeFromList(it->second, record);
    }
  }
  removeFromList(dynamic_, record);
  removeFromList(kinematic_, record);
  removeFromList(followers_, record);
  records_.erase(record);
  ++changedSinceRebuild_;
}

// What happens depends on how the collider is held: a shared cell only loses this part, a single
// record is destroyed whole, and a dynamic body is marked for rebuilding. The emptied slot stays
// in the list, so the other colliders keep matching their compound children by index.
void PhysicsWorld::detachCollider(Collider& collider) {
  Record* record = collider.record_;
  if (record == nullptr) {
    return;
  }
  if (record->cell) {
    leaveCell(*record, collider);
    return;
  }
  collider.record_ = nullptr;
  if (record->kind != RecordKind::Dynamic) {
    destroyRecord(record);
    return;
  }
  // A part of a compound: the body is remade without it before the next step.
  std::replace(record->colliders.begin(), record->colliders.end(), &collider,
               static_cast<Collider*>(nullptr));
  bodyChanged(*record->body);
}

void PhysicsWorld::buildStatic(Collider& collider) {
  detachCollider(collider);
  ShapeDesc desc = collider.shape();
  bool triangles = desc.kind == ShapeDesc::Kind::Mesh && !desc.convex;
  // The trigger flag covers a whole record, so a trigger cannot share one with solid neighbours.
  // Convex meshes do join a cell.
  if (collider.isTrigger() || triangles) {
    buildSingle(collider, nullptr, RecordKind::Static);
  } else {
    joinCell(collider);
  }
}

void PhysicsWorld::buildSingle(Collider& collider, RigidBody* body, RecordKind kind) {
  glm::vec3 scale = glm::abs(collider.object().lossyScale());
  BuiltShape built = buildShape(collider.shape(), scale, false);
  // Nothing to collide with: the collider is left without a record.
  if (!built.shape) {
    return;
  }
  auto record = std::make_unique<Record>();
  record->kind = kind;
  record->body = body;
  record->colliders = {&collider};
  record->layer = collider.object().layer();
  record->trigger = collider.isTrigger();
  record->builtScale = scale;
  // Zero mass and no motion state: the object is moved only by setting its world transform, as
  // placeSingle does.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, built.shape.get());
  info.m_startWorldTransform = colliderPose(collider);
  record->object = std::make_unique<btRigidBody>(info);
  record->shapes.push_back(std::move(built.shape));
  // The triangle shape reads from this mesh without owning it, so the record keeps both.
  if (built.mesh) {
    record->meshes.push_back(std::move(built.mesh));
  }
  addRecord(std::move(record));
}

void PhysicsWorld::saveBodyState(RigidBody& body) {
  Record* record = body.record_;
  if (record == nullptr || record->kind != RecordKind::Dynamic) {
    return;
  }
  const btRigidBody& simulated = *record->object;
  body.velocity_ = toGlm(simulated.getLinearVelocity());
  body.angularVelocity_ = toGlm(simulated.getAngularVelocity());
  body.sleeping_ = simulated.getActivationState() == ISLAND_SLEEPING;
}

// Damping can change on the live object, which spares a rebuild; a body without a live dynamic
// record takes the general route.
void PhysicsWorld::bodyDragChanged(RigidBody& body) {
  Record* record = body.record_;
  const bool live = body.registered_ && record != nullptr && record->kind == RecordKind::Dynamic &&
                    record->body == &body && record->object != nullptr;
  if (!live) {
    bodyChanged(body);
    return;
  }
  record->object->setDamping(dampingFor(body.drag_), dampingFor(body.angularDrag_));
}

void PhysicsWorld::restoreBodyState(RigidBody& body, btRigidBody& simulated) {
  simulated.setLinearVelocity(toBt(body.velocity_));
  simulated.setAngularVelocity(toBt(body.angularVelocity_));
  if (body.sleeping_) {
    simulated.setActivationState(ISLAND_SLEEPING);
  } else {
    simulated.activate(true);
  }
}

void PhysicsWorld::buildBody(RigidBody& body) {
  saveBodyState(body);
  // A copy, because destroyRecord removes each record from the list in the map while this loop
  // runs.
  std::vector<Record*> owned = bodyRecords_[&body];
  for (Record* record : owned) {
    destroyRecord(record);
  }
  bodyRecords_.erase(&body);
  kinematicBodies_.erase(std::remove_if(kinematicBodies_.begin(), kinematicBodies_.end(),
                                        [&](const auto& ref) { return ref.get() == &body; }),
                         kinematicBodies_.end());
  // An unregistered body ends here, with its old records gone and none made.
  if (!body.registered_) {
    return;
  }
  std::vector<Collider*> colliders = collidersOf(body);
  for (Collider* collider : colliders) {
    detachCollider(*collider);  // it may have been static, or part of a body above
  }
  if (body.kinematic_) {
    for (Collider* collider : colliders) {
      buildSingle(*collider, &body, RecordKind::Kinematic);
    }
    kinematicBodies_.emplace_back(&body);
    // The last pose may be stale, and measuring from it would give a false velocity; the next sync
    // starts from zero instead.
    body.hasLastPose_ = false;
  } else {
    std::vector<Collider*> solids;
    for (Collider* collider : colliders) {
      if (collider->isTrigger()) {
        // Triggers stay out of the compound, which has one contact response for all its parts.
        // Each gets its own object, placed again after the step.
        buildSingle(*collider, &body, RecordKind::Follower);
      } else {
        solids.push_back(collider);
      }
    }
    buildDynamic(body, solids);
  }
  // Destroying the old records dropped their joints, so joints with this body at either end are
  // queued to be made again.
  for (const auto& ref : joints_) {
    HingeJoint* joint = ref.get();
    if (joint != nullptr && joint->registered_ &&
        (joint->object().get<RigidBody>() == &body || joint->connectedBody() == &body)) {
      dirtyJoints_.emplace_back(joint);
    }
  }
}

// Builds one compound from all the solids, with its origin at the centre of mass, where Bullet
// expects it. A body without solids still gets a record, with an empty compound and the fallback
// inertia.
void PhysicsWorld::buildDynamic(RigidBody& body, const std::vector<Collider*>& solids) {
  Object& object = body.object();
  glm::vec3 origin = object.position();
  glm::quat rotation = object.rotation();
  glm::quat toBody = glm::inverse(rotation);
  std::vector<Part> parts;
  for (Collider* collider : solids) {
    const Object& at = collider->object();
    BuiltShape built = buildShape(collider->shape(), glm::abs(at.lossyScale()), true);
    if (!built.shape) {
      continue;
    }
    // For a body at (10, 0, 0) turned 90 degrees about y, a part at (10, 0, -2) lands at (2, 0,
    // 0).
    glm::vec3 position = toBody * (at.transformPoint(collider->center()) - origin);
    parts.push_back({collider, std::move(built), position, toBody * at.rotation()});
  }
  glm::vec3 center = body.customCenter_ ? body.center_ : centroidOf(parts);
  float mass = std::max(body.mass_, kMinMass);
  glm::vec3 inertia = inertiaOf(parts, mass, center);

  auto record = std::make_unique<Record>();
  record->kind = RecordKind::Dynamic;
  record->body = &body;
  record->layer = object.layer();
  record->centerOfMass = center;
  record->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
  // Colliders are listed in the order of the child shapes. The compound holds plain pointers,
  // which stay good when ownership of the shapes moves to the record.
  for (Part& part : parts) {
    record->compound->addChildShape(toBt(part.position - center, part.rotation),
                                    part.built.shape.get());
    record->colliders.push_back(part.collider);
    record->shapes.push_back(std::move(part.built.shape));
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record->compound.get(),
                                                toBt(inertia));
  // The simulated pose is that of the centre of mass: an unturned body at y = 1 with its centre at
  // y = -0.3 starts at 0.7. writeBackAfterStep takes the offset off again.
  info.m_startWorldTransform = toBt(origin + rotation * center, rotation);
  record->object = std::make_unique<btRigidBody>(info);
  btRigidBody& simulated = *record->object;
  simulated.setDamping(dampingFor(body.drag_), dampingFor(body.angularDrag_));
  simulated.setSleepingThresholds(kSleepLinear, kSleepAngular);
  simulated.setLinearFactor(freezeFactors(body.constraints_, kFreezePositionX));
  simulated.setAngularFactor(freezeFactors(body.constraints_, kFreezeRotationX));
  if (!body.gravity_) {
    simulated.setFlags(simulated.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  // Without these the next step would take the body for one moved by code and wake it.
  record->writtenPosition = origin;
  record->writtenRotation = rotation;
  Record& added = addRecord(std::move(record));
  if (!body.gravity_) {
    simulated.setGravity(btVector3(0, 0, 0));
  }
  body.record_ = &added;
  restoreBodyState(body, simulated);
}

void PhysicsWorld::placeSingle(Record& record) {
  Collider* collider = record.colliders.front();
  if (collider == nullptr) {
    return;
  }
  btTransform pose = colliderPose(*collider);
  record.object->setWorldTransform(pose);
  // A static gets both poses at once and fresh bounds. For the other kinds the interpolation pose
  // is left behind, so that Bullet can tell the velocity from the move.
  if (record.kind == RecordKind::Static) {
    record.object->setInterpolationWorldTransform(pose);
    dynamics_->updateSingleAabb(record.object.get());
  }
}

void PhysicsWorld::syncMovedStatics() {
  std::vector<Ref<Collider>> moved;
  // Swapped out first, so a collider queued during the loop goes into the new list and does not
  // disturb this one.
  moved.swap(movedStatics_);
  for (const auto& ref : moved) {
    Collider* collider = ref.get();
    if (collider == nullptr || !collider->registered_ || collider->record_ == nullptr ||
        collider->record_->kind != RecordKind::Static) {
      continue;
    }
    Record& record = *collider->record_;
    glm::vec3 scale = glm::abs(collider->object().lossyScale());
    glm::vec3 built =
        record.cell ? record.partScales[static_cast<size_t>(collider->child_)] : record.builtScale;
    // The scale is part of the built shape, so a change in any component needs a new shape, not
    // just a new pose.
    bool rescaled = glm::any(glm::notEqual(scale, built));
    if (record.cell) {
      // A cell holds one layer and one scale per part: anything but a move joins afresh.
      if (rescaled || record.layer != collider->object().layer()) {
        buildStatic(*collider);
      } else {
        // Parts of a cell are placed by their world pose; the cell's object itself does not move.
        record.compound->updateChildTransform(collider->child_, colliderPose(*collider), true);
        dynamics_->updateSingleAabb(record.object.get());
      }
    } else if (rescaled) {
      // This destroys `record`, so it must not be read afterwards.
      buildStatic(*collider);
    } else {
      placeSingle(record);
      refreshLayer(record, collider->object().layer());
    }
  }
}

}  // namespace engine::detail
