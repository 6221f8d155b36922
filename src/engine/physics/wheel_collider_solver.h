#pragma once
// Solves all the wheels of one body for one physics step: rays and springs first, then brake,
// forward and sideways grip as impulses clamped by each tyre's load, several rounds over all
// wheels so that they settle against each other. Internal to the wheel collider.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class RigidBody;
class WheelCollider;

// One wheel's contact for the rounds of a step.
struct WheelState {
  WheelCollider* wheel = nullptr;
  bool grounded = false;
  glm::vec3 point{0.0f};      // where the tyre touches
  glm::vec3 gripPoint{0.0f};  // where grip pushes the body: the wheel's line at the centre of mass
  glm::vec3 normal{0.0f};
  glm::vec3 forward{0.0f};
  glm::vec3 side{0.0f};
  RigidBody* ground = nullptr;  // a moving ground, pushed back
  float inertia = 1.0f;         // kg m²
  float load = 0;               // N s of this step
  float forwardMass = 0;        // the body's effective mass along `forward` at the grip point
  float sideMass = 0;
  float normalMass = 0;
  float gripForward = 0;  // grip as a multiple of the load
  float gripSide = 0;
  float bumpSpeed = 0;  // m/s the bump stop pushes out a wheel pressed past full compression
  float forwardImpulse = 0;
  float sideImpulse = 0;
  float brakeImpulse = 0;
  float bumpImpulse = 0;
};

class WheelSolver {
 public:
  WheelSolver(RigidBody& body, double stepKey);
  void solve(float seconds);

 private:
  void castAndSpring(WheelState& state, float seconds);
  void probeMasses(WheelState& state);
  float effectiveMass(const glm::vec3& point, const glm::vec3& direction);
  void round(WheelState& state, float seconds);
  void solveBrake(WheelState& state, float seconds);
  void solveForward(WheelState& state);
  void solveSide(WheelState& state);
  void solveBump(WheelState& state);
  void push(WheelState& state, const glm::vec3& impulse, const glm::vec3& at);
  glm::vec3 relativeVelocity(const WheelState& state, const glm::vec3& at) const;
  void finish(WheelState& state, float seconds);
  void spinFreely(WheelState& state, float seconds);

  RigidBody& body_;
  std::vector<WheelState> states_;
};

// Grip from a friction curve's stiffness, bounded: clamp(stiffness / 2, min, max); NaN reads as
// the least grip.
float gripFromStiffness(float stiffness);

}  // namespace engine
