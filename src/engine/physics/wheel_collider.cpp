#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider_solver.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kMinRadius = 0.05f;   // m
constexpr float kMinMass = 0.5f;      // kg
constexpr float kMaxTorque = 1.0e6f;  // N m: anything larger is a fault, not a car
constexpr float kMaxSteer = 89.0f;    // degrees
// Steps are told apart by frame and by how much of the frame is left to simulate, which is
// below this many steps in any frame.
constexpr double kStepsPerFrameKey = 64.0;
constexpr float kRadiansToRpm = 60.0f / (2.0f * 3.14159265f);

// A finite value within [-limit, limit]; NaN reads as 0.
float bounded(float value, float limit) {
  if (std::isnan(value)) {
    return 0.0f;
  }
  return std::clamp(value, -limit, limit);
}

}  // namespace

void WheelCollider::setRadius(float metres) {
  radius_ = std::isfinite(metres) ? std::max(metres, kMinRadius) : radius_;
}

void WheelCollider::setMass(float kilograms) {
  mass_ = std::isfinite(kilograms) ? std::max(kilograms, kMinMass) : mass_;
}

void WheelCollider::setSuspensionDistance(float metres) {
  suspensionDistance_ = std::isfinite(metres) ? std::max(metres, 0.0f) : suspensionDistance_;
}

void WheelCollider::setSuspensionSpring(const JointSpring& spring) {
  spring_.spring = std::max(bounded(spring.spring, 1.0e7f), 0.0f);
  spring_.damper = std::max(bounded(spring.damper, 1.0e6f), 0.0f);
  spring_.targetPosition = std::clamp(bounded(spring.targetPosition, 1.0f), 0.0f, 1.0f);
}

void WheelCollider::setMotorTorque(float newtonMetres) {
  motorTorque_ = bounded(newtonMetres, kMaxTorque);
}

void WheelCollider::setBrakeTorque(float newtonMetres) {
  brakeTorque_ = std::max(bounded(newtonMetres, kMaxTorque), 0.0f);
}

void WheelCollider::setSteerAngle(float degrees) {
  steerAngle_ = bounded(degrees, kMaxSteer);
}

float WheelCollider::rpm() const {
  return spin_ * kRadiansToRpm;
}

std::optional<WheelHit> WheelCollider::groundHit() const {
  if (!grounded_) {
    return std::nullopt;
  }
  return hit_;
}

RigidBody* WheelCollider::attachedRigidbody() const {
  return object().getInParent<RigidBody>();
}

void WheelCollider::worldPose(glm::vec3& position, glm::quat& rotation) const {
  const Object& mount = object();
  glm::vec3 up = mount.up();
  position = mount.transformPoint(center_) - up * extension_;
  glm::quat steer = glm::angleAxis(glm::radians(steerAngle_), glm::vec3(0, 1, 0));
  glm::quat roll = glm::angleAxis(rotation_, glm::vec3(1, 0, 0));
  rotation = mount.rotation() * steer * roll;
}

void WheelCollider::onEnable() {
  extension_ = suspensionDistance_;
}

void WheelCollider::fixedUpdate() {
  RigidBody* body = attachedRigidbody();
  if (body == nullptr) {
    return;
  }
  // The first wheel of a body to run in a step solves all of that body's wheels together.
  const Time& time = world().time();
  double now = static_cast<double>(time.frameCount) * kStepsPerFrameKey + world().physicsAlpha();
  if (solvedAt_ == now) {
    return;
  }
  WheelSolver solver(*body, now);
  solver.solve(static_cast<float>(time.deltaTime));
}

}  // namespace engine
