/*
 * Turns the wheels of one body into suspension, brake and tyre impulses for a single step. The
 * constructor gathers the wheels, and solve() makes three passes: motor, ray, spring and mass
 * probes for each wheel, then rounds of clamped impulses over the grounded wheels, then the
 * results written back. Impulses change the velocities of the body at once, so each calculation
 * sees the effect of those before it. WheelState carries the running totals, and it is these
 * totals that are clamped, not the single corrections.
 */
#include "engine/physics/wheel_collider_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;         // m/s²
constexpr float kMaxLoadPerWheel = 4.0f;  // times the body's weight: a spike, not a car
constexpr float kBumpRate = 10.0f;        // 1/s: how fast the bump stop undoes a wheel pressed in
constexpr float kMaxBumpSpeed = 2.0f;     // m/s
constexpr float kAirSpinDrag = 0.5f;      // 1/s: a wheel in the air slowly stops turning
constexpr float kTwoPi = 6.2831853f;
// The probe impulse that measures how the body answers a push, as m/s it would add: large
// enough that float rounding at car speeds does not matter, small enough to stay linear.
constexpr float kProbeSpeed = 0.1f;

// Needed beside std::clamp, which lets NaN through.
float finiteOr(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}

// Projects a direction onto the ground plane at unit length: (0, 0, 1) on normal (0, 0.8, 0.6)
// gives (0, -0.6, 0.8). A direction along the normal gives zero, which effectiveMass() turns into
// a mass of 0 and so no grip.
glm::vec3 flatten(const glm::vec3& direction, const glm::vec3& normal) {
  glm::vec3 along = direction - normal * glm::dot(direction, normal);
  float length = glm::length(along);
  return length > 1e-6f ? along / length : glm::vec3(0.0f);
}

}  // namespace

// Stiffness 1 gives 0.5 and 2 gives 1.0, while infinity stops at 1.1 and 0 is raised to 0.15. NaN
// is caught first because clamp would return it.
float gripFromStiffness(float stiffness) {
  if (std::isnan(stiffness)) {
    return WheelCollider::kMinGrip;
  }
  return std::clamp(stiffness / 2.0f, WheelCollider::kMinGrip, WheelCollider::kMaxGrip);
}

WheelSolver::WheelSolver(RigidBody& body, double stepKey) : body_(body) {
  for (WheelCollider* wheel : body.object().getAllInChildren<WheelCollider>()) {
    // A wheel under a nested body belongs to that body and is left out. The stamp makes the
    // fixedUpdate of the other gathered wheels return early in this step.
    if (wheel->isActiveAndEnabled() && wheel->attachedRigidbody() == &body) {
      wheel->solvedAt_ = stepKey;
      WheelState state;
      state.wheel = wheel;
      states_.push_back(state);
    }
  }
}

void WheelSolver::solve(float seconds) {
  // finish() divides by seconds, so a zero step must not get through. On this return the wheels
  // keep the state of their last solved step.
  if (seconds <= 0 || body_.isKinematic()) {
    return;
  }
  for (WheelState& state : states_) {
    WheelCollider& wheel = *state.wheel;
    state.inertia = 0.5f * wheel.mass_ * wheel.radius_ * wheel.radius_;
    // The motor only spins the wheel; solveForward() turns that spin into a push. With 20 kg and
    // 0.4 m the inertia is 1.6, so 400 N m over 0.02 s adds 5 rad/s.
    wheel.spin_ += wheel.motorTorque_ * seconds / state.inertia;
    castAndSpring(state, seconds);
    if (state.grounded) {
      probeMasses(state);
    }
  }
  // An impulse at one wheel changes the velocity under the others, so the rounds repeat until they
  // roughly agree.
  for (int round = 0; round < WheelCollider::kSolverRounds; ++round) {
    for (WheelState& state : states_) {
      if (state.grounded) {
        this->round(state, seconds);
      }
    }
  }
  for (WheelState& state : states_) {
    if (state.grounded) {
      finish(state, seconds);
    } else {
      spinFreely(state, seconds);
    }
  }
}

void WheelSolver::castAndSpring(WheelState& state, float seconds) {
  WheelCollider& wheel = *state.wheel;
  const Object& mount = wheel.object();
  PhysicsSystem* physics = body_.world().system<PhysicsSystem>();
  glm::vec3 up = mount.up();
  glm::vec3 top = mount.transformPoint(wheel.center_);
  float travel = wheel.suspensionDistance_;
  QueryFilter filter;
  filter.ignoreBody = &body_;
  // The ray ends at the bottom of the tyre at full extension, and skips the body's own colliders.
  auto hit = physics != nullptr ? physics->raycast(top, -up, travel + wheel.radius_, filter)
                                : std::nullopt;
  wheel.grounded_ = hit.has_value();
  state.grounded = wheel.grounded_;
  if (!hit) {
    return;
  }
  // With radius 0.4 and travel 0.2, a hit at 0.5 leaves the wheel hanging 0.1 m. A hit at 0.35
  // gives -0.05: the extension clamps to 0 and the excess becomes a bump speed of 0.5 m/s.
  float reach = hit->distance - wheel.radius_;
  wheel.extension_ = std::clamp(reach, 0.0f, travel);
  state.point = hit->point;
  state.normal = hit->normal;
  // Only dynamic ground takes the opposite impulse and has its velocity counted; other ground is
  // treated as still.
  state.ground =
      hit->rigidBody != nullptr && !hit->rigidBody->isKinematic() ? hit->rigidBody : nullptr;
  state.bumpSpeed = std::min(std::max(-reach, 0.0f) * kBumpRate, kMaxBumpSpeed);

  const JointSpring& spring = wheel.spring_;
  float compression = travel - wheel.extension_;
  float compressionSpeed = -glm::dot(relativeVelocity(state, state.point), up);
  // With the default spring, 0.1 m of compression at rest carries 35000 * (0.1 + 0.5 * 0.2) = 7000
  // N. The lower clamp keeps the damper from pulling the body down.
  float force = spring.spring * (compression + spring.targetPosition * travel) +
                spring.damper * compressionSpeed;
  float maxLoad = body_.mass() * kGravity * kMaxLoadPerWheel;
  force = std::clamp(finiteOr(force, 0.0f), 0.0f, maxLoad);
  // The load is an impulse in N s, as the grip limits are: 7000 N over 0.02 s is 140.
  state.load = force * seconds;
  push(state, state.normal * state.load, state.point);

  glm::quat steer = glm::angleAxis(glm::radians(wheel.steerAngle_), glm::vec3(0, 1, 0));
  glm::vec3 rolling = mount.rotation() * steer * glm::vec3(0, 0, 1);
  state.forward = flatten(rolling, state.normal);
  // A zero forward makes normalize return NaN, which the check below turns into a zero side.
  state.side = glm::normalize(glm::cross(state.normal, state.forward));
  if (!std::isfinite(state.side.x)) {
    state.side = glm::vec3(0.0f);
  }
  glm::vec3 centre = body_.worldCenterOfMass();
  // Grip acts at the contact point raised along up to the height of the centre of mass. On ground
  // square to the suspension it can then turn the body about up, but not roll or pitch it.
  state.gripPoint = state.point + up * glm::dot(centre - state.point, up);
  state.gripForward = gripFromStiffness(wheel.forward_.stiffness);
  state.gripSide = gripFromStiffness(wheel.sideways_.stiffness);

  // The forces and slips are filled in by finish(). A wheel in the air keeps its old hit, which
  // groundHit() hides.
  wheel.hit_ = WheelHit{};
  wheel.hit_.point = hit->point;
  wheel.hit_.normal = hit->normal;
  wheel.hit_.collider = hit->collider;
}

// Measures the mass felt at a point by pushing and reading the change in speed, so offset and
// inertia are included. For 1000 kg the probe is 100 N s: a gain of 0.1 m/s means 1000 kg, 0.2 m/s
// means 500 kg. Zero means no usable answer, and the solving methods then skip themselves.
float WheelSolver::effectiveMass(const glm::vec3& point, const glm::vec3& direction) {
  if (glm::dot(direction, direction) < 0.5f) {
    return 0.0f;
  }
  float probe = std::max(body_.mass(), 1e-3f) * kProbeSpeed;
  float before = glm::dot(body_.pointVelocity(point), direction);
  body_.addForceAtPosition(direction * probe, point, ForceMode::Impulse);
  float after = glm::dot(body_.pointVelocity(point), direction);
  // The opposite impulse takes the probe back, leaving the body's motion as it was apart from
  // rounding.
  body_.addForceAtPosition(-direction * probe, point, ForceMode::Impulse);
  float answer = (after - before) / probe;  // m/s per N s
  return answer > 1e-9f ? 1.0f / answer : 0.0f;
}

void WheelSolver::probeMasses(WheelState& state) {
  state.forwardMass = effectiveMass(state.gripPoint, state.forward);
  state.sideMass = effectiveMass(state.gripPoint, state.side);
  // Each mass must be measured where its impulse will act: the bump stop pushes at the contact,
  // grip at gripPoint.
  state.normalMass = effectiveMass(state.point, state.normal);
}

glm::vec3 WheelSolver::relativeVelocity(const WheelState& state, const glm::vec3& at) const {
  glm::vec3 velocity = body_.pointVelocity(at);
  if (state.ground != nullptr) {
    velocity -= state.ground->pointVelocity(at);
  }
  return velocity;
}

void WheelSolver::push(WheelState& state, const glm::vec3& impulse, const glm::vec3& at) {
  body_.addForceAtPosition(impulse, at, ForceMode::Impulse);
  if (state.ground != nullptr) {
    state.ground->addForceAtPosition(-impulse, at, ForceMode::Impulse);
  }
}

// The bump stop goes first because its impulse raises both grip limits. The brake goes before
// forward grip, so that grip answers the braked spin.
void WheelSolver::round(WheelState& state, float seconds) {
  solveBump(state);
  solveBrake(state, seconds);
  solveForward(state);
  solveSide(state);
}

void WheelSolver::solveBrake(WheelState& state, float seconds) {
  WheelCollider& wheel = *state.wheel;
  float limit = wheel.brakeTorque_ * seconds;
  float wanted = -wheel.spin_ * state.inertia;
  float before = state.brakeImpulse;
  // The limit covers the whole step, not one round. At 10 rad/s, inertia 1.6 and 200 N m over 0.02
  // s, stopping needs -16 but the limit is 4, so the spin falls to 7.5 and a second round adds
  // nothing.
  state.brakeImpulse = std::clamp(before + wanted, -limit, limit);
  wheel.spin_ += (state.brakeImpulse - before) / state.inertia;
}

void WheelSolver::solveForward(WheelState& state) {
  if (state.forwardMass <= 0) {
    return;
  }
  WheelCollider& wheel = *state.wheel;
  float r = wheel.radius_;
  // Body and wheel both give way, so their responses add: 1000 kg with r 0.4 and inertia 1.6 gives
  // 1 / (0.001 + 0.1), about 9.9 kg. A standing car with spin 5 slips at -2 m/s and gets about
  // 19.8 N s, which slows the wheel to about 0.05 rad/s.
  float mass = 1.0f / (1.0f / state.forwardMass + r * r / state.inertia);
  float slipSpeed =
      glm::dot(relativeVelocity(state, state.gripPoint), state.forward) - wheel.spin_ * r;
  float limit = state.gripForward * (state.load + state.bumpImpulse);
  float before = state.forwardImpulse;
  state.forwardImpulse = std::clamp(before - slipSpeed * mass, -limit, limit);
  float delta = state.forwardImpulse - before;
  push(state, state.forward * delta, state.gripPoint);
  wheel.spin_ -= delta * r / state.inertia;
}

void WheelSolver::solveSide(WheelState& state) {
  if (state.sideMass <= 0) {
    return;
  }
  float sliding = glm::dot(relativeVelocity(state, state.gripPoint), state.side);
  float limit = state.gripSide * (state.load + state.bumpImpulse);
  float before = state.sideImpulse;
  // Cancels all sideways motion until the limit is reached. Forward grip has its own limit and
  // takes nothing from this one.
  state.sideImpulse = std::clamp(before - sliding * state.sideMass, -limit, limit);
  push(state, state.side * (state.sideImpulse - before), state.gripPoint);
}

void WheelSolver::solveBump(WheelState& state) {
  if (state.bumpSpeed <= 0 || state.normalMass <= 0) {
    return;
  }
  float approach = glm::dot(relativeVelocity(state, state.point), state.normal);
  float before = state.bumpImpulse;
  // The total may shrink in later rounds but not fall below zero, so the bump stop never pulls the
  // wheel to the ground. With bumpSpeed 0.5, an approach of -1 m/s and 500 kg, it adds 750 N s.
  state.bumpImpulse = std::max(0.0f, before + (state.bumpSpeed - approach) * state.normalMass);
  push(state, state.normal * (state.bumpImpulse - before), state.point);
}

void WheelSolver::finish(WheelState& state, float seconds) {
  WheelCollider& wheel = *state.wheel;
  wheel.spin_ = finiteOr(wheel.spin_, 0.0f);
  wheel.rotation_ = std::fmod(wheel.rotation_ + wheel.spin_ * seconds, kTwoPi);
  // Read after the last round, so the slips are what grip failed to hold.
  glm::vec3 velocity = relativeVelocity(state, state.gripPoint);
  WheelHit& hit = wheel.hit_;
  hit.forwardDir = state.forward;
  hit.sidewaysDir = state.side;
  hit.force = (state.load + state.bumpImpulse) / seconds;
  hit.forwardSlip = glm::dot(velocity, state.forward) - wheel.spin_ * wheel.radius_;
  hit.sidewaysSlip = glm::dot(velocity, state.side);
}

void WheelSolver::spinFreely(WheelState& state, float seconds) {
  WheelCollider& wheel = *state.wheel;
  wheel.extension_ = wheel.suspensionDistance_;
  float brake = wheel.brakeTorque_ * seconds / state.inertia;
  float spin = wheel.spin_ * (1.0f - std::min(kAirSpinDrag * seconds, 1.0f));
  // The brake can stop the wheel but not reverse it. From 10 rad/s over 0.02 s, drag leaves 9.9,
  // and 200 N m on inertia 1.6 takes off 2.5, leaving 7.4.
  spin = spin > 0 ? std::max(spin - brake, 0.0f) : std::min(spin + brake, 0.0f);
  wheel.spin_ = finiteOr(spin, 0.0f);
  wheel.rotation_ = std::fmod(wheel.rotation_ + wheel.spin_ * seconds, kTwoPi);
}

}  // namespace engine
