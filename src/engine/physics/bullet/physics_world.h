#pragma once
// The simulation behind PhysicsSystem, and the records that tie components to its objects.
// Internal to physics: nothing outside src/engine/physics includes this.
//
// Every collision object is a record:
//   Static     colliders with no body. Solid ones share one compound per area of the town and
//              layer, so the simulation sees a few hundred objects rather than thousands;
//              triggers and triangle meshes stand alone. Never touched per step unless moved.
//   Kinematic  one collider of a kinematic body; follows its object before each step.
//   Dynamic    all solid colliders of a dynamic body, as one compound.
//   Follower   one trigger of a dynamic body; follows its object after each step.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet/contacts.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/ref.h"

namespace engine::detail {

enum class RecordKind { Static, Kinematic, Dynamic, Follower };

struct Record {
  RecordKind kind = RecordKind::Static;
  RigidBody* body = nullptr;          // null for a static collider
  std::vector<Collider*> colliders;   // by compound child; one for the other kinds
  bool cell = false;                  // a static compound that colliders join and leave
  std::vector<glm::vec3> partScales;  // cell: the scale each part was made at
  int layer = 0;
  bool trigger = false;
  // Declared so that the object goes first, then the shapes, then the triangles they use.
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;  // by compound child, when compound
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> object;
  glm::vec3 builtScale{1.0f};       // static: the scale the shape was made at
  glm::vec3 centerOfMass{0.0f};     // dynamic: body frame from the object, rotated frame (m)
  glm::vec3 writtenPosition{0.0f};  // dynamic: the object pose written after the last step
  glm::quat writtenRotation{1, 0, 0, 0};
  glm::vec3 velocityBefore{0.0f};  // dynamic: linear velocity before the last step
  bool wasActive = true;

  // The collider a contact or hit on `child` belongs to; null if it was removed.
  Collider* colliderAt(int child) const;
  // Velocity before the last step, for contact reports.
  glm::vec3 reportVelocity() const;
};

struct JointRecord {
  HingeJoint* joint = nullptr;
  Record* a = nullptr;
  Record* b = nullptr;  // null: the world
  std::unique_ptr<btHingeConstraint> constraint;
};

Record* recordOf(const btCollisionObject* object);
// Where a collider's shape sits in the world: its object's pose, moved by its centre.
btTransform colliderPose(const Collider& collider);
// The compound child a narrow-phase wrapper stands for; 0 when its object is not a compound.
int childIndex(const btCollisionObjectWrapper* wrapper);

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

  // Component registration (physics_world.cpp).
  void bodyEnabled(RigidBody& body);
  void bodyDisabled(RigidBody& body);
  void bodyChanged(RigidBody& body);
  // Drag is a setting of the simulated body, applied in place: a car's controller sets it on
  // every step, and remaking the body for it would drop its contacts and joints each time.
  void bodyDragChanged(RigidBody& body);
  void colliderEnabled(Collider& collider);
  void colliderDisabled(Collider& collider);
  void colliderChanged(Collider& collider);
  void colliderMoved(Collider& collider);
  void jointEnabled(HingeJoint& joint);
  void jointDisabled(HingeJoint& joint);
  void jointChanged(HingeJoint& joint);
  // Builds whatever is pending: new or changed bodies, colliders and joints, moved statics.
  void flush();

  void step(double seconds);

  // Layers.
  void ignoreLayerCollision(int a, int b, bool ignore);
  bool layersCollide(int a, int b) const;
  bool shouldPair(const Record& a, const Record& b) const;

  // Queries (queries.cpp).
  std::vector<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance, const QueryFilter& filter, bool all);
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius,
                                       const glm::vec3& direction, float maxDistance,
                                       const QueryFilter& filter);
  std::vector<Collider*> overlap(btCollisionShape& shape, const btTransform& pose,
                                 const QueryFilter& filter);

  // Joints (joints.cpp).
  void applySettings(JointRecord& record);
  float jointAngle(const JointRecord& record) const;
  float jointVelocity(const JointRecord& record) const;

 private:
  // Records (records.cpp).
  Record& addRecord(std::unique_ptr<Record> owned);
  void destroyRecord(Record* record);
  void buildStatic(Collider& collider);
  Record& cellFor(const glm::vec3& position, int layer);
  void joinCell(Collider& collider);
  void leaveCell(Record& cell, Collider& collider);
  void buildBody(RigidBody& body);
  void buildDynamic(RigidBody& body, const std::vector<Collider*>& solids);
  void buildSingle(Collider& collider, RigidBody* body, RecordKind kind);
  void detachCollider(Collider& collider);
  void saveBodyState(RigidBody& body);
  void restoreBodyState(RigidBody& body, btRigidBody& simulated);
  RigidBody* ownerOf(const Collider& collider) const;
  std::vector<Collider*> collidersOf(RigidBody& body) const;
  void placeSingle(Record& record);
  void removeFromList(std::vector<Record*>& list, Record* record);

  // Joints (joints.cpp).
  void buildJoint(HingeJoint& joint);
  void destroyJoint(HingeJoint& joint);
  void dropJointsOf(const Record* record);
  void applySprings();

  // Stepping (step.cpp).
  void syncBeforeStep(double seconds);
  void syncKinematicBody(RigidBody& body, double seconds);
  void writeBackAfterStep();
  void syncMovedStatics();
  void rebuildBoundsTreesWhenSettled();
  // An object moved to another layer: its pairs are found afresh.
  void refreshLayer(Record& record, int layer);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> triggerTests_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  LayerMask layerMasks_[kLayerCount];

  std::unordered_map<Record*, std::unique_ptr<Record>> records_;
  std::unordered_map<const RigidBody*, std::vector<Record*>> bodyRecords_;
  std::map<std::tuple<int, int, int>, Record*> cells_;  // by area x, area z, layer
  std::vector<Record*> dynamic_;    // stepped bodies: poses written back each step
  std::vector<Record*> kinematic_;  // placed from their objects before each step
  std::vector<Record*> followers_;  // placed from their objects after each step
  std::vector<Ref<RigidBody>> kinematicBodies_;
  std::vector<Ref<RigidBody>> dirtyBodies_;
  std::vector<Ref<Collider>> dirtyColliders_;
  std::vector<Ref<Collider>> movedStatics_;
  std::vector<Ref<HingeJoint>> joints_;
  std::vector<Ref<HingeJoint>> dirtyJoints_;
  std::unordered_map<const HingeJoint*, std::unique_ptr<JointRecord>> jointRecords_;
  ContactTracker contacts_;
  int changedSinceRebuild_ = 0;  // collision objects made or removed since the last rebuild
  int settledSteps_ = 0;         // steps since that many were first pending
};

}  // namespace engine::detail
