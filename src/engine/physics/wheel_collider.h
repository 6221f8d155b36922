#pragma once
// A wheel on a moving body: one ray down from its object for the suspension, a spinning wheel
// with its own inertia, and tyre grip.
//
// Every physics step the wheels of one body are solved together, before the simulation: each
// casts its ray, pushes the body up with its spring and damper, and then brake, forward grip and
// sideways grip are solved as impulses clamped by the tyre's load, a few rounds over all wheels so
// that they settle against each other. A wheel at rest with its brake on holds the body still.
//
// The wheel's object sits where the wheel's centre is at full compression, and the wheel hangs
// up to suspensionDistance below it; the object's up axis is the suspension's direction and its
// forward axis the rolling direction before steering.
//
//   auto& wheel = mount.add<WheelCollider>();
//   wheel.setRadius(0.34f);
//   wheel.setMotorTorque(400);   // N m, positive drives forward
//   wheel.setSteerAngle(-12);    // degrees, positive turns right
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collision.h"
#include "engine/physics/joint_spring.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

// The tyre's grip as a curve over slip. Grip here comes from `stiffness` alone, bounded: a car
// controller may hand over very large curve values or an infinite stiffness, and no wheel may
// grip harder than about 1.1 times its load because of that. The other values are kept and
// reported as given.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;
};

// The ground under a wheel, as of the last step.
struct WheelHit {
  glm::vec3 point{0.0f};   // where the tyre touches, world space
  glm::vec3 normal{0.0f};  // the ground's normal there
  glm::vec3 forwardDir{0.0f};
  glm::vec3 sidewaysDir{0.0f};
  float force = 0;         // the load the suspension carries (N)
  float forwardSlip = 0;   // tyre surface speed over the ground along forwardDir (m/s)
  float sidewaysSlip = 0;  // sideways sliding that grip could not hold (m/s)
  Collider* collider = nullptr;
};

class WheelCollider : public Component {
 public:
  // Grip bounds, as a multiple of the tyre's load.
  static constexpr float kMinGrip = 0.15f;
  static constexpr float kMaxGrip = 1.1f;
  static constexpr int kSolverRounds = 8;

  // Settings.
  float radius() const { return radius_; }
  void setRadius(float metres);
  float mass() const { return mass_; }  // kg; the spin inertia is 1/2 mass radius²
  void setMass(float kilograms);
  float suspensionDistance() const { return suspensionDistance_; }
  // Spring in N/m, damper in N s/m. `targetPosition` is the spring's preload as a share of the
  // travel: fully extended, it already pushes as if compressed by that much.
  void setSuspensionDistance(float metres);
  const JointSpring& suspensionSpring() const { return spring_; }
  void setSuspensionSpring(const JointSpring& spring);
  const WheelFrictionCurve& forwardFriction() const { return forward_; }
  void setForwardFriction(const WheelFrictionCurve& curve) { forward_ = curve; }
  const WheelFrictionCurve& sidewaysFriction() const { return sideways_; }
  void setSidewaysFriction(const WheelFrictionCurve& curve) { sideways_ = curve; }
  // Offset of the wheel's fully compressed centre from its object, in the object's space.
  glm::vec3 center() const { return center_; }
  void setCenter(const glm::vec3& local) { center_ = local; }

  // Driving inputs, kept until changed.
  float motorTorque() const { return motorTorque_; }  // N m
  void setMotorTorque(float newtonMetres);
  float brakeTorque() const { return brakeTorque_; }  // N m, never negative
  void setBrakeTorque(float newtonMetres);
  float steerAngle() const { return steerAngle_; }  // degrees about the object's up axis
  void setSteerAngle(float degrees);

  // State.
  float rpm() const;                    // revolutions a minute, positive rolling forward
  float spin() const { return spin_; }  // rad/s
  bool isGrounded() const { return grounded_; }
  std::optional<WheelHit> groundHit() const;
  // Where the wheel is drawn: its centre on the suspension, steered and spun.
  void worldPose(glm::vec3& position, glm::quat& rotation) const;
  // How far the wheel's centre hangs below its mount: 0 fully compressed (m).
  float extension() const { return extension_; }

  // The body this wheel pushes; null when it has none.
  RigidBody* attachedRigidbody() const;

  void onEnable() override;
  void fixedUpdate() override;

 private:
  friend class WheelSolver;

  float radius_ = 0.4f;
  float mass_ = 20.0f;
  float suspensionDistance_ = 0.2f;
  JointSpring spring_{35000.0f, 4500.0f, 0.5f};
  WheelFrictionCurve forward_;
  WheelFrictionCurve sideways_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  glm::vec3 center_{0.0f};

  float motorTorque_ = 0;
  float brakeTorque_ = 0;
  float steerAngle_ = 0;

  float spin_ = 0;      // rad/s
  float rotation_ = 0;  // radians, for drawing
  float extension_ = 0;
  bool grounded_ = false;
  WheelHit hit_;
  double solvedAt_ = -1;  // the step time this wheel's body was last solved at
};

}  // namespace engine
