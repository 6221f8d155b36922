#pragma once
// The driver of a waypoint car: it steers its kinematic body through the points of its container
// in order, easing off for bends and for the last point, and stands while it is disabled or its
// body's position is frozen. AIBehaviour decides when it may drive.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class WaypointContainer;

class AICarDriver : public engine::Component {
 public:
  static constexpr float kReachedMetres = 2.5f;        // a waypoint counts as passed this close
  static constexpr float kTurnDegreesPerMetre = 9.0f;  // the tightest the car can turn
  static constexpr float kBendSlowdown = 0.012f;  // per degree of bend ahead, share of cruise lost

  engine::Ref<WaypointContainer> container;
  float cruise = 9.0f;        // m/s it likes
  float acceleration = 2.5f;  // m/s²
  float braking = 5.0f;       // m/s²
  float motorInput = 0;       // 0..1: the share of full throttle it asks for now
  int totalWaypointPassed = 0;
  float speed = 0;  // m/s now

  void fixedUpdate() override;
  void onDisable() override;

 private:
  float targetSpeed(float bendDegrees, float toLast) const;
};

}  // namespace game
