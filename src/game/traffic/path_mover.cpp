// Moving an object along its path.
#include "game/traffic/path_mover.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/traffic/path_car.h"

namespace game {

// Advances the distance along_ in fixed steps and lets pose() turn it into a position and heading.
// StartMove() sets moving_ and the rotate flag of the TireSpin components that awake() collected;
// the end of a path that does not loop clears both. ChangeSpeed(0) halts the advance but leaves
// moving_ set, so a later positive value resumes from the same spot. Each moving step also reports
// to onAIUpdate.
void PathMover::awake() {
  for (TireSpin* tire : object().getAllInChildren<TireSpin>(true)) {
    tires_.emplace_back(tire);
  }
}

void PathMover::start() {
  if (autoStart) {
    StartMove();
  }
}

void PathMover::placeAtStart() {
  along_ = 0;
  if (path.size() >= 2) {
    pose();
    lastHeading_ = object().eulerAngles().y;
  }
}

void PathMover::StartMove() {
  if (path.size() < 2) {
    spdlog::warn("{} has no path! Please set Path Container.", object().name());
    return;
  }
  if (startValue_ <= 0) {
    startValue_ = speedValue > 0 ? speedValue : 1.0f;
  }
  moving_ = true;
  setRotating(true);
}

void PathMover::ChangeSpeed(float value) {
  speedValue = std::max(0.0f, value);
}

void PathMover::setRotating(bool rotate) {
  for (auto& tire : tires_) {
    if (tire) {
      tire->rotate = rotate;
    }
  }
}

void PathMover::pose() {
  const glm::vec3 at = path.pointAt(along_);
  // Looks half a metre ahead, capped at the path's end, so the object begins to turn just before a
  // corner.
  const glm::vec2 ahead = path.directionAt(std::min(along_ + 0.5f, path.length()));
  object().setPosition(at);
  object().setRotation(engine::quatFromEuler({0, map::headingOf(ahead), 0}));
}

void PathMover::fixedUpdate() {
  if (!moving_ || path.size() < 2) {
    return;
  }
  const float dt = static_cast<float>(engine::Time::kFixedStep);
  // A 100 m path with a value of 10 gives 10 m/s; 0 is handled apart to avoid dividing by it.
  const float metresPerSecond = speedValue > 0 ? path.length() / speedValue : 0.0f;
  const float before = along_;
  along_ += metresPerSecond * dt;
  if (along_ >= path.length()) {
    if (loop) {
      // Keeps the overshoot: 100.2 on a 100 m path continues at 0.2.
      along_ = std::fmod(along_, path.length());
    } else {
      along_ = path.length();
      moving_ = false;
      setRotating(false);
    }
  }
  pose();
  // Read once: the heading is worked out from the whole chain of parents, and the call below
  // only takes the walker's controls.
  const float heading = object().eulerAngles().y;
  if (onAIUpdate) {
    const float turned = std::fmod(heading - lastHeading_ + 540.0f, 360.0f) - 180.0f;
    // The floor avoids dividing by zero while held, and by a negative number when a loop has just
    // wrapped. A turn of 2 degrees over 0.4 m then gives a steer of 0.5.
    const float moved = std::max(along_ - before, 0.001f);
    const float steer = std::clamp(turned / (kSteerDegreesPerMetre * moved), -1.0f, 1.0f);
    // moving_ is already false on the arrival step, so the last report is full brake and no
    // throttle.
    const bool going = metresPerSecond > 0 && moving_;
    onAIUpdate(steer, going ? 0.0f : 1.0f, going ? 1.0f : 0.0f, false);
  }
  lastHeading_ = heading;
}

}  // namespace game
