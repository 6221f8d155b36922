#pragma once
// A moving body: mass, velocity, forces. Its colliders are those on its object and on children
// that have no body of their own.
//
// A dynamic body is moved by the simulation and writes its pose to its object after each step.
// A kinematic body is moved by its object's transform (animation, code) and pushes dynamic
// bodies out of the way without being pushed back.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace engine {

class PhysicsSystem;
class Collider;

namespace detail {
struct Record;
class PhysicsWorld;
}  // namespace detail

enum class ForceMode {
  Force,           // N, spread over the step
  Acceleration,    // m/s², spread over the step, whatever the mass
  Impulse,         // N s, applied at once
  VelocityChange,  // m/s, applied at once, whatever the mass
};

// Axes a body may not move along or turn about, in world space; combine with |.
enum RigidBodyConstraints : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class RigidBody : public Component {
 public:
  float mass() const { return mass_; }
  void setMass(float kilograms);
  // Linear drag: the velocity falls by 1 / (1 + drag * dt) each step (1/s).
  float drag() const { return drag_; }
  void setDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return gravity_; }
  void setUseGravity(bool gravity);
  unsigned constraints() const { return constraints_; }
  void setConstraints(unsigned constraints);
  // Drawing blends between the last two steps (on by default).
  bool interpolate() const { return interpolate_; }
  void setInterpolate(bool interpolate) { interpolate_ = interpolate; }

  // In the object's rotated frame, from its origin, unscaled (m). Unless set, it is the
  // volume-weighted centre of the colliders.
  glm::vec3 centerOfMass() const;
  void setCenterOfMass(const glm::vec3& local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  glm::vec3 velocity() const;  // m/s, world
  void setVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // rad/s about world axes
  void setAngularVelocity(const glm::vec3& velocity);
  // Velocity of a point fixed to the body, given in world space (m/s).
  glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);

  // A body at rest for a while sleeps and costs nothing until touched or pushed.
  bool isSleeping() const;
  void wakeUp();
  void sleep();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class detail::PhysicsWorld;
  void changed();
  // The simulated body, built first if pending; null when kinematic or inactive.
  detail::Record* dynamicRecord() const;

  float mass_ = 1.0f;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool kinematic_ = false;
  bool gravity_ = true;
  bool interpolate_ = true;
  unsigned constraints_ = kFreezeNone;
  bool customCenter_ = false;
  glm::vec3 center_{0.0f};

  // Run-time state, kept here while no simulated body exists (and for kinematic bodies).
  PhysicsSystem* system_ = nullptr;
  bool registered_ = false;
  detail::Record* record_ = nullptr;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  bool sleeping_ = false;
  glm::vec3 lastPosition_{0.0f};  // kinematic: the pose of the last step
  glm::quat lastRotation_{1, 0, 0, 0};
  bool hasLastPose_ = false;
};

}  // namespace engine
