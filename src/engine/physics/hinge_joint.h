#pragma once
// A hinge between this object's body and another body, or the world: opening bridges, barrier
// arms, gates and tow hitches.
//
// The angle is that of this body relative to the other about the axis, 0 where the joint was
// made; positive turns as glm::angleAxis(angle, axis) does.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/joint_spring.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class PhysicsSystem;
class RigidBody;

namespace detail {
struct JointRecord;
class PhysicsWorld;
}  // namespace detail

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

struct JointMotor {
  float targetVelocity = 0;  // degrees per second
  float force = 0;           // largest torque the motor may use (N m)
};

class HingeJoint : public Component {
 public:
  // Null joins the body to the world. The other body must be dynamic; a kinematic one acts as
  // the world at its pose when the joint is made.
  RigidBody* connectedBody() const { return connected_.get(); }
  void setConnectedBody(RigidBody* body);
  glm::vec3 anchor() const { return anchor_; }  // object space
  void setAnchor(const glm::vec3& anchor);
  glm::vec3 axis() const { return axis_; }  // object space
  void setAxis(const glm::vec3& axis);

  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool use);
  JointLimits limits() const { return limits_; }
  void setLimits(const JointLimits& limits);
  // Pulls the hinge towards spring.targetPosition (degrees) like a torsion spring: spring in
  // N m per radian away from it, damper in N m s per radian.
  bool useSpring() const { return useSpring_; }
  void setUseSpring(bool use) { useSpring_ = use; }
  JointSpring spring() const { return spring_; }
  void setSpring(const JointSpring& spring) { spring_ = spring; }
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool use);
  JointMotor motor() const { return motor_; }
  void setMotor(const JointMotor& motor);

  float angle() const;     // degrees, in (-180, 180]
  float velocity() const;  // degrees per second

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class detail::PhysicsWorld;
  void changed();
  void settingsChanged();

  Ref<RigidBody> connected_;
  glm::vec3 anchor_{0.0f};
  glm::vec3 axis_{1, 0, 0};
  bool useLimits_ = false;
  JointLimits limits_;
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;

  PhysicsSystem* system_ = nullptr;
  bool registered_ = false;
  detail::JointRecord* record_ = nullptr;
  // The hinge frames at the joint's first making, in each side's object frame (the world for
  // no other body), so rebuilding a body keeps angle 0 where it was.
  bool framesSet_ = false;
  bool framesOnBody_ = false;  // frame B is in the other body's frame, not the world's
  glm::vec3 framePositionA_{0.0f};
  glm::quat frameRotationA_{1, 0, 0, 0};
  glm::vec3 framePositionB_{0.0f};
  glm::quat frameRotationB_{1, 0, 0, 0};
};

}  // namespace engine
