// Path cars: pace, steering, pauses, start and wheels.
#include "game/traffic/path_car.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/rules/park_check.h"
#include "game/rules/zone_steps.h"
#include "game/screens/pause.h"
#include "game/traffic/path_mover.h"

namespace game {

// Controls a path car's pace by writing time values to its PathMover, where a larger value is
// slower and 0 is a stop. AIController::start() sets the slowest value and launches two loops:
// paceUp() lowers the ceiling highTime, while AIControl() measures turn and travel since its last
// step, poses the wheels and nudges the value. PathCarPause writes to the same mover, and its
// static stopRotation halts TireSpin on every car at once.
AIController::AIController() {
  action("AIControl", [this](std::string_view) { AIControl(); });
}

void AIController::setPace(float value) {
  if (carPath) {
    // The max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow; highTime can drop under time when differenceFactor is below 1.
    carPath->ChangeSpeed(std::clamp(value, time, std::max(time, highTime)));
  }
}

void AIController::start() {
  carPath = object().get<PathMover>();
  highTime = time * differenceFactor * 10;
  if (carPath) {
    carPath->ChangeSpeed(highTime);
  }
  lastHeading = object().localEulerAngles().y;
  lastPosition = object().position();
  for (engine::ClipAnimation* clip : object().getAllInChildren<engine::ClipAnimation>(true)) {
    wheelAnims.emplace_back(clip);
  }
  // Has to come before acceleration is divided below, because paceUp() computes its factor from
  // the undivided value before its first wait.
  startRoutine(paceUp());
  // Keeps the change per second the same at other control rates: at 60 steps a second the factor
  // is 2, the bearing step 0.75 and the default acceleration 0.2.
  correctionFactor = timesPerSecond / 30;
  correctedBearing = 1.5f / correctionFactor;
  acceleration /= correctionFactor;
  brakePower /= correctionFactor;
  invokeRepeating("AIControl", kFirstControl, 1.0 / timesPerSecond);
}

engine::Routine AIController::paceUp() {
  // Taken once, with the acceleration as set in the scene (1.4 with the defaults).
  const float factor = acceleration * initialAccelerationMultiplier + 1;
  // With the defaults highTime falls from 300 by a factor of 1.4 per step and passes below 30
  // after seven steps; the line after the loop then sets it to exactly 30.
  while (highTime > time * differenceFactor) {
    co_await engine::WaitSeconds{kPaceStep};
    highTime /= factor;
    if (carPath && carPath->speed() > 0) {
      setPace(carPath->speed() - acceleration * initialAccelerationMultiplier);
    }
  }
  highTime = time * differenceFactor;
}

void AIController::AIControl() {
  const float heading = object().localEulerAngles().y;
  // Wraps the difference into -180 to 180: from 350 to 10 degrees gives -340 + 540 - 180 = 20, not
  // -340.
  headingDif = std::fmod(heading - lastHeading + 540.0f, 360.0f) - 180.0f;
  positionDif = glm::distance(object().position(), lastPosition);
  if (std::abs(headingDif) >= 0.8f) {
    wheelDir = std::clamp(wheelDir + headingDif / correctionFactor, -30.0f, 30.0f);
  } else if (std::abs(wheelDir) > 0.3f) {
    wheelDir /= 1.5f;
  } else if (std::abs(headingDif) <= 0.2f) {
    wheelDir = 0;
  }
  lastWheelDir = setWheelDir;
  // Gaps under 2 degrees are left alone; with the default step of 1.5 the wheels would otherwise
  // swing back and forth around the target.
  if (std::abs(wheelDir - setWheelDir) >= 2) {
    setWheelDir += wheelDir > setWheelDir ? correctedBearing : -correctedBearing;
  }
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (engine::Object* wheel = wheels[i].get()) {
      wheel->setLocalEulerAngles({0, i < 2 ? setWheelDir : 0.0f, 0});
    }
    if (i < wheelAnims.size() && wheelAnims[i]) {
      engine::ClipAnimation& spin = *wheelAnims[i];
      if (!spin.isPlaying(kWheelClip)) {
        spin.play(kWheelClip);
      }
      spin.setSpeed(positionDif * correctionFactor * 40);
    }
  }
  // A value of 0 is a pause for the player's car in front (PathCarPause): the pace steps leave
  // it alone, or the car would be clamped back to speed and drive through them.
  if (carPath && carPath->speed() > 0) {
    // Adding brakePower lengthens the path time and so slows the car. This applies beyond 10
    // degrees, once the wheel angle has stopped growing; otherwise the time is shortened.
    const bool intoBend =
        std::abs(setWheelDir) > 10 && std::abs(lastWheelDir) >= std::abs(setWheelDir);
    setPace(carPath->speed() + (intoBend ? brakePower : -acceleration));
  }
  lastHeading = heading;
  lastPosition = object().position();
}

void PathCarPause::awake() {
  if (!mover) {
    mover = object().get<PathMover>();
  }
  // The flag is static and outlives this component, so a pause cut short by the end of a level
  // must not carry over.
  stopRotation = false;
}

void PathCarPause::update() {
  if (fixedRotation) {
    const glm::quat q = object().local().rotation;
    object().setLocalEulerAngles({q.x, q.y, 0});
  }
}

void PathCarPause::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != zone::kCarTag || !inside_.arrive()) {
    return;
  }
  // A car that returns within the delay cancels the pending restart, which would otherwise set
  // this one moving during the new pause.
  if (restart_ != 0) {
    stopRoutine(restart_);
    restart_ = 0;
  }
  stopRotation = true;
  if (mover) {
    mover->ChangeSpeed(0);
  }
}

void PathCarPause::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() == zone::kCarTag && inside_.leave()) {
    restart_ = startRoutine(restart());
  }
}

engine::Routine PathCarPause::restart() {
  co_await engine::WaitSeconds{kRestartDelay};
  stopRotation = false;
  if (mover) {
    // An AIController on the same mover clamps this at its next step, up to 10 with its default
    // time.
    mover->ChangeSpeed(kRestartValue);
  }
  restart_ = 0;
}

void PathCarStarter::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != zone::kCarTag || !aicar) {
    return;
  }
  aicar->StartMove();
  object().setActive(false);
}

void TireSpin::awake() {
  if (!isInparking) {
    speed = kRollingSpeed;
  }
}

void TireSpin::update() {
  if (ParkCheck::count > 1 || Pause::inPause || PathCarPause::stopRotation || !rotate) {
    return;
  }
  // Multiplying on the right turns the wheel about its own x axis, whatever way it already faces.
  object().local().rotation = object().local().rotation * engine::quatFromEuler({speed, 0, 0});
}

}  // namespace game
