// Driving a kinematic car through waypoints.
#include "game/traffic/waypoint_driver.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/map/polyline.h"
#include "game/traffic/waypoints.h"

namespace game {

namespace {

// Gives the signed shortest turn, positive when `to` lies clockwise of `from` in heading terms:
// 350 to 10 gives 200 - 180 = 20, and 10 to 350 gives 160 - 180 = -20. The added 540 keeps fmod's
// argument positive for headings within one turn, since fmod keeps a negative sign.
float angleBetween(float from, float to) {
  float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return d;
}

}  // namespace

// The waypoint count is kept, so an enabled driver resumes toward the same point, from rest.
void AICarDriver::onDisable() {
  speed = 0;
  motorInput = 0;
}

float AICarDriver::targetSpeed(float bendDegrees, float toLast) const {
  // A 30 degree bend leaves 1 - 0.36 = 0.64 of cruise; from about 54 degrees on, the floor of 0.35
  // holds.
  const float bend = std::clamp(1.0f - std::abs(bendDegrees) * kBendSlowdown, 0.35f, 1.0f);
  // Slow enough to stop at the last point.
  const float stopping = std::sqrt(2.0f * braking * std::max(0.0f, toLast - 1.0f));
  // The stopping speed reaches zero one metre before the last point, well within kReachedMetres,
  // so the car cannot halt before that point counts as passed.
  return std::min(cruise * bend, stopping);
}

void AICarDriver::fixedUpdate() {
  WaypointContainer* route = container.get();
  auto* body = object().get<engine::RigidBody>();
  if (route == nullptr || route->size() == 0 ||
      totalWaypointPassed >= static_cast<int>(route->size()) ||
      (body != nullptr && (body->constraints() & engine::kFreezePosition) != 0)) {
    speed = 0;
    motorInput = 0;
    return;
  }
  const float dt = static_cast<float>(engine::Time::kFixedStep);
  const auto index = static_cast<std::size_t>(totalWaypointPassed);
  glm::vec3 here = object().position();
  const glm::vec3 target = route->point(index);
  const glm::vec2 to = map::ground(target) - map::ground(here);
  if (glm::length(to) < kReachedMetres) {
    totalWaypointPassed += 1;
    return;
  }
  const float heading = object().eulerAngles().y;
  const float wanted = map::headingOf(to);
  const float bend = angleBetween(heading, wanted);
  float toLast = glm::length(to);
  // Adds the legs beyond the current target, so the car brakes for the route's end and not for
  // each point on the way.
  for (std::size_t i = index; i + 1 < route->size(); ++i) {
    toLast += glm::distance(map::ground(route->point(i)), map::ground(route->point(i + 1)));
  }
  const float goal = targetSpeed(bend, toLast);
  motorInput = goal > speed ? 1.0f : 0.0f;
  speed = goal > speed ? std::min(goal, speed + acceleration * dt)
                       : std::max(goal, speed - braking * dt);
  // The turn is limited per metre driven, so the curve is equally tight at any speed; the 0.5 m/s
  // floor lets a car pulling away begin to turn.
  const float maxTurn = kTurnDegreesPerMetre * std::max(speed, 0.5f) * dt;
  const float turned = heading + std::clamp(bend, -maxTurn, maxTurn);
  const glm::vec2 step = map::directionOf(turned) * speed * dt;
  // Height is gained in proportion to ground covered: with the target 10 m off and 1 m higher, a
  // 0.2 m step climbs 0.02 m. The guard avoids dividing by zero.
  const float climb =
      glm::length(to) > 0.01f ? (target.y - here.y) * speed * dt / glm::length(to) : 0.0f;
  here += glm::vec3(step.x, climb, step.y);
  object().setPosition(here);
  object().setRotation(engine::quatFromEuler({0, turned, 0}));
}

}  // namespace game
