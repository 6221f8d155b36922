// Hinges between bodies, or between a body and the world.
#include <algorithm>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace engine::detail {

namespace {

// The limit engages over this share of the range's end, softly, as the solver likes it.
constexpr float kLimitSoftness = 0.9f;
// How strongly a limit pulls the angle back once it is passed, and below how much bounce it
// returns; applySettings hands both to the solver.
constexpr float kLimitBias = 0.3f;
constexpr float kLimitRelaxation = 1.0f;

// A rotation whose z axis (the solver's hinge axis) is `axis`.
glm::quat frameAlong(const glm::vec3& axis) {
  glm::vec3 z = glm::normalize(axis);
  // The helper must not lie along z, or the cross product would vanish. For axis (0, 1, 0) the x
  // helper is taken, giving x = (0, 0, 1) and y = (1, 0, 0), still right-handed.
  glm::vec3 helper = std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  glm::vec3 x = glm::normalize(glm::cross(helper, z));
  glm::vec3 y = glm::cross(z, x);
  return glm::quat_cast(glm::mat3(x, y, z));
}

// Null has two meanings in buildJoint: for the joint's own body it means wait, for the connected
// one it means hinge to the world.
Record* dynamicRecordOf(Record* record) {
  return record != nullptr && record->kind == RecordKind::Dynamic ? record : nullptr;
}

}  // namespace

// Only queues the joint. flush() makes the constraint after the bodies, so both ends can be
// enabled in any order.
void PhysicsWorld::jointEnabled(HingeJoint& joint) {
  joint.registered_ = true;
  joints_.emplace_back(&joint);
  dirtyJoints_.emplace_back(&joint);
}

void PhysicsWorld::jointDisabled(HingeJoint& joint) {
  // Cleared first, so an entry still waiting in dirtyJoints_ builds nothing when flush() reaches
  // it.
  joint.registered_ = false;
  destroyJoint(joint);
  joints_.erase(std::remove_if(joints_.begin(), joints_.end(),
                               [&](const auto& ref) { return !ref || ref.get() == &joint; }),
                joints_.end());
}

// Unregistered joints are skipped because enabling queues them anyway. Duplicates cost only a
// repeated build, as buildJoint starts by removing the previous constraint.
void PhysicsWorld::jointChanged(HingeJoint& joint) {
  if (joint.registered_) {
    dirtyJoints_.emplace_back(&joint);
  }
}

void PhysicsWorld::destroyJoint(HingeJoint& joint) {
  auto it = jointRecords_.find(&joint);
  if (it == jointRecords_.end()) {
    return;
  }
  // The world holds a plain pointer to the constraint, so it has to let go before the erase below
  // frees it.
  dynamics_->removeConstraint(it->second->constraint.get());
  jointRecords_.erase(it);
  joint.record_ = nullptr;
}

void PhysicsWorld::dropJointsOf(const Record* record) {
  // Gathered first, because destroyJoint erases from jointRecords_ and would invalidate the
  // iterator of the loop over it.
  std::vector<HingeJoint*> dropped;
  for (auto& [joint, made] : jointRecords_) {
    if (made->a == record || made->b == record) {
      dropped.push_back(made->joint);
    }
  }
  for (HingeJoint* joint : dropped) {
    destroyJoint(*joint);
    dirtyJoints_.emplace_back(joint);  // made again once its bodies are back
  }
}

void PhysicsWorld::buildJoint(HingeJoint& joint) {
  destroyJoint(joint);
  if (!joint.registered_) {
    return;
  }
  RigidBody* own = joint.object().get<RigidBody>();
  Record* a = dynamicRecordOf(own != nullptr ? own->record_ : nullptr);
  if (a == nullptr) {
    return;  // waits for its body; remade when the body is built
  }
  RigidBody* other = joint.connectedBody();
  Record* b = dynamicRecordOf(other != nullptr ? other->record_ : nullptr);
  // The frames are kept across rebuilds, so a door remade while swung 30 degrees still measures
  // from its first pose. They are taken again when the far end switches between a body and the
  // world, since frame B is then in another space.
  if (!joint.framesSet_ || joint.framesOnBody_ != (b != nullptr)) {
    const Object& object = joint.object();
    glm::vec3 anchor = object.transformPoint(joint.anchor_);
    glm::quat frame = frameAlong(object.transformDirection(joint.axis_));
    glm::quat toA = glm::inverse(object.rotation());
    // Offsets are in the object's rotated frame without its scale. An unrotated object at (2, 0,
    // 0) with its anchor at (3, 1, 0) in the world stores (1, 1, 0).
    joint.framePositionA_ = toA * (anchor - object.position());
    joint.frameRotationA_ = toA * frame;
    joint.framePositionB_ = anchor;
    joint.frameRotationB_ = frame;
    if (b != nullptr) {
      const Object& far = other->object();
      glm::quat toB = glm::inverse(far.rotation());
      joint.framePositionB_ = toB * (anchor - far.position());
      joint.frameRotationB_ = toB * frame;
    }
    joint.framesSet_ = true;
    joint.framesOnBody_ = b != nullptr;
  }
  // Bullet places a body's origin at its centre of mass, so the offset is subtracted: (1, 1, 0)
  // with a centre at (0, 0.5, 0) becomes (1, 0.5, 0).
  btTransform frameA = toBt(joint.framePositionA_ - a->centerOfMass, joint.frameRotationA_);
  glm::vec3 shiftB = b != nullptr ? b->centerOfMass : glm::vec3(0.0f);
  btTransform frameB = toBt(joint.framePositionB_ - shiftB, joint.frameRotationB_);
  // Bullet's shared fixed body sits at the origin unrotated, which lets frame B stay in world
  // coordinates.
  btRigidBody& bodyB = b != nullptr ? *b->object : btTypedConstraint::getFixedBody();
  auto made = std::make_unique<JointRecord>();
  made->joint = &joint;
  made->a = a;
  made->b = b;
  made->constraint = std::make_unique<btHingeConstraint>(*a->object, bodyB, frameA, frameB);
  // Moving the unique_ptr into the map leaves the record where it is, so this reference and
  // joint.record_ stay valid.
  JointRecord& record = *made;
  jointRecords_[&joint] = std::move(made);
  joint.record_ = &record;
  applySettings(record);
  // The flag turns off collisions between the two linked bodies.
  dynamics_->addConstraint(record.constraint.get(), true);
}

void PhysicsWorld::applySettings(JointRecord& record) {
  const HingeJoint& joint = *record.joint;
  btHingeConstraint& hinge = *record.constraint;
  if (joint.useLimits_) {
    hinge.setLimit(glm::radians(joint.limits_.min), glm::radians(joint.limits_.max), kLimitSoftness,
                   kLimitBias, kLimitRelaxation);
  } else {
    hinge.setLimit(1, -1);  // a range below zero leaves the hinge free
  }
  // The motor is capped by impulse per step, not by torque; with a step of 0.02 s, a force of 100
  // would give 2.
  float impulse = joint.motor_.force * static_cast<float>(Time::kFixedStep);
  hinge.enableAngularMotor(joint.useMotor_, glm::radians(joint.motor_.targetVelocity), impulse);
  // A sleeping body would not respond to the new limits or motor, so both ends are woken.
  record.a->object->activate(true);
  if (record.b != nullptr) {
    record.b->object->activate(true);
  }
}

float PhysicsWorld::jointAngle(const JointRecord& record) const {
  return glm::degrees(record.constraint->getHingeAngle());
}

float PhysicsWorld::jointVelocity(const JointRecord& record) const {
  const btHingeConstraint& hinge = *record.constraint;
  // Column 2 is the hinge axis in A's frame; A's rotation turns it into world space.
  btVector3 axis =
      record.a->object->getWorldTransform().getBasis() * hinge.getAFrame().getBasis().getColumn(2);
  btVector3 spin = record.a->object->getAngularVelocity();
  if (record.b != nullptr) {
    // A's spin relative to B, so two bodies turning together read zero. Against the world, A's own
    // spin is enough.
    spin -= record.b->object->getAngularVelocity();
  }
  return glm::degrees(static_cast<float>(spin.dot(axis)));
}

void PhysicsWorld::applySprings() {
  // In the order the joints came, so two springs on one body add up the same way every run.
  for (const auto& ref : joints_) {
    HingeJoint* joint = ref.get();
    if (joint == nullptr || joint->record_ == nullptr || !joint->useSpring_) {
      continue;
    }
    JointRecord& record = *joint->record_;
    const JointSpring& spring = joint->spring_;
    float error = glm::radians(spring.targetPosition - jointAngle(record));
    float speed = glm::radians(jointVelocity(record));
    // Works in radians: at rest, 30 degrees short of the target, a spring of 10 gives about 10 *
    // 0.524 = 5.24. The damper opposes the present spin.
    float torque = spring.spring * error - spring.damper * speed;
    btVector3 axis = record.a->object->getWorldTransform().getBasis() *
                     record.constraint->getAFrame().getBasis().getColumn(2);
    record.a->object->applyTorque(axis * torque);
    // Torque does not move a sleeping body, and this call also restarts its sleep timer, so an
    // enabled spring keeps its bodies awake.
    record.a->object->activate();
    if (record.b != nullptr) {
      // The equal and opposite torque keeps the pair from gaining spin out of nothing.
      record.b->object->applyTorque(-axis * torque);
      record.b->object->activate();
    }
  }
}

}  // namespace engine::detail
