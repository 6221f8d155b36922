// The view and look buttons of the camera rig, and its stepping routines.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/time/random.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/state/game_constants.h"
#include "game/vehicle/car_cameras.h"
#include "game/vehicle/cars.h"

namespace game {

namespace {

constexpr float kDuckFrom = 0.67f;
constexpr float kDuckToWideModes = 7.0f;
constexpr float kDuckTo = 5.0f;
constexpr float kDuckHeight = 1.8f;
constexpr float kDuckPitch = -0.5f;
constexpr float kFrontYaw = 180.0f;
constexpr double kDistanceStepSeconds = 0.1;
constexpr double kHeightStepSeconds = 0.025;
constexpr int kLerpSteps = 10;
// The slow random orbit: whole-metre offsets from the target, upper bounds excluded.
constexpr int kOrbitLow = -7;
constexpr int kOrbitHigh = 7;
// With the upper bound left out, a jump lands 2 to 4 m above the target and the drift goal lies 1
// to 4 m above it.
constexpr int kJumpLiftLow = 2;
constexpr int kDriftLiftLow = 1;
constexpr int kOrbitLiftHigh = 5;
constexpr float kOrbitDriftShare = 0.5f;  // of the way per second of frame time

// A routine that walks `field` to `to` in steps of a tenth of the way.
engine::Routine stepField(float& field, float from, float to, double wait) {
  // `from` sets only the step and the direction; the walk begins at the field's present value.
  // From 0.67 to 5 the step is 0.433, so a field standing at 3 takes five steps and ends at 5.165,
  // past the goal by less than a step. The routine holds a reference between waits, so the field
  // must outlive it.
  float step = std::abs(from - to) / kLerpSteps;
  if (step <= 0) {
    co_return;
  }
  if (from < to) {
    while (field < to) {
      field += step;
      co_await engine::WaitSeconds{wait};
    }
  } else {
    while (field > to) {
      field -= step;
      co_await engine::WaitSeconds{wait};
    }
  }
}

}  // namespace

// Moves on to the next view. A rig that may use the front camera cycles its poses; otherwise the
// stored counter picks the view, and the car is told last, once its camera position is settled.
void CarCameras::BackCam() {
  isFarCam = false;
  showFog(true);
  if (mycamera == Cameras::Interior) {
    mycamera = Cameras::SmoothLookAt;
  }
  Cars* cars = targetCars();
  int view = GameConstants::camCounter.get();
  bool sideView = false;
  if (canUseFrontCamera) {
    curPos = curPos == CameraPoses::back      ? CameraPoses::reverse
             : curPos == CameraPoses::reverse ? CameraPoses::front
                                              : CameraPoses::back;
  } else if (cars != nullptr && !cars->interiorPoint) {
    isForcedBackCam = false;
    // The counter names the view on show, and a press steps it 0, 1, 2 and back to 0; a stored 3
    // counts as 0.
    view = view == 3 ? 0 : view;
    if (view == 0) {
      cars->currentCamPos = Cars::allCamPos::interior;
      overrideCam = false;
      sideView = true;
      GameConstants::camCounter.set(1);
    } else if (view == 1) {
      insideView(2);
      GameConstants::camCounter.set(2);
    } else {
      chaseView();
      GameConstants::camCounter.set(0);
    }
  } else if (cars != nullptr) {
    isForcedBackCam = false;
    // After NormalCam the first press brings back the stored view without advancing, and the next
    // one steps on.
    if (saveFrontCamPos) {
      saveFrontCamPos = false;
      applyStoredView(view == 1 || view == 2 ? view : 0);
    } else {
      int next = (view == 3 ? 0 : view) == 0 ? 1 : (view == 1 ? 2 : 0);
      applyStoredView(next);
      GameConstants::camCounter.set(next);
    }
  }
  lookAtFrontSteps();
  // This has to follow lookAtFrontSteps, which sets the yaw to 0 when isBackCam is set and would
  // undo the side view.
  if (sideView) {
    yawAngle = kSideViewYaw;  // a car with no seat is shown from the side instead
  }
  if (cars != nullptr) {
    cars->ChangeCamera();
  }
}

// Successive calls alternate, because isBackCam takes the flag's value before it is flipped:
// starting from false, the first call looks at the front and the second at the back. The view
// counter is left alone so that BackCam can restore it.
void CarCameras::NormalCam() {
  saveFrontCamPos = true;
  if (Cars* cars = targetCars()) {
    cars->currentCamPos = Cars::allCamPos::normal;
  }
  overrideCam = false;
  isBackCam = isForcedBackCam;
  isForcedBackCam = !isForcedBackCam;
  lookAtFrontSteps();
}

// Turns the yaw to 0 for the back, or to 180 for the front of a car that has an interior; for
// other cars the yaw stays as it was.
void CarCameras::lookAtFrontSteps() {
  if (isBackCam) {
    yawAngle = 0;
    return;
  }
  Cars* cars = targetCars();
  if (cars == nullptr || !cars->interior) {
    return;
  }
  yawAngle = kFrontYaw;
  spdlog::info("stop camera update");
  if (stopCameraUpdate) {
    GameConstants::Modes mode = GameConstants::run.constants != nullptr
                                    ? GameConstants::run.constants->currentMode
                                    : GameConstants::Modes::Licence_test;
    bool wide = mode == GameConstants::Modes::City_test || mode == GameConstants::Modes::Snow ||
                mode == GameConstants::Modes::Rain;
    // Height and pitch change at once while the distance eases over. Without game constants the
    // mode falls back to Licence_test, which takes the shorter distance.
    startRoutine(LerpDistance(kDuckFrom, wide ? kDuckToWideModes : kDuckTo));
    height = kDuckHeight;
    pitchAngle = kDuckPitch;
  }
}

engine::Routine CarCameras::LerpDistance(float from, float to) {
  return stepField(distance, from, to, kDistanceStepSeconds);
}

// Ten waits of 0.025 s make a full walk last about a quarter of a second, against about one second
// for the distance.
engine::Routine CarCameras::LerpHeight(float from, float to) {
  return stepField(height, from, to, kHeightStepSeconds);
}

engine::Routine CarCameras::LerpPitch(float from, float to) {
  return stepField(pitchAngle, from, to, kHeightStepSeconds);
}

void CarCameras::InteriorCam() {
  engine::Object* car = target.get();
  if (car == nullptr) {
    return;
  }
  object().setParent(car, false);
  // Position and angles are set after the parenting because they are measured in the car's frame.
  object().local().position = {-0.299f, 0.5655f, -0.199f};
  object().setLocalEulerAngles({-1.081f, 0, 0});
  mycamera = Cameras::Interior;
}

// Runs once a frame. Until kOrbitSettleSeconds the camera only faces the target; after that it
// turns and drifts a share of the remaining way, about 0.008 in a frame of 1/60 s, so it slows as
// it nears newpos.
void CarCameras::RotateCamAround() {
  const engine::Object* car = target.get();
  if (car == nullptr) {
    return;
  }
  engine::Object& self = object();
  const glm::vec3 centre = car->position();
  const double levelTime = world().time().timeSinceLevelLoad;
  const float share = static_cast<float>(world().time().deltaTime) * kOrbitDriftShare;
  if (levelTime > kOrbitSettleSeconds) {
    const glm::quat toward = engine::lookRotation(centre - self.position(), {0, 1, 0});
    self.setRotation(glm::slerp(self.rotation(), toward, std::clamp(share, 0.0f, 1.0f)));
    self.setPosition(glm::mix(self.position(), newpos, std::clamp(share, 0.0f, 1.0f)));
  } else {
    self.lookAt(centre);
  }
  // Due at every whole multiple of the jump period; taken once each.
  const bool due = std::fmod(levelTime, kOrbitJumpSeconds) < world().time().deltaTime;
  // A frame is due when a multiple of the period fell within it: 0.01 s past the multiple is due
  // if the frame took 0.016 s. resetCam remembers whether the last frame was due, so two in a row
  // give one jump.
  if (due && !resetCam) {
    engine::Random& random = world().random();
    oldpos = centre + glm::vec3(random.range(kOrbitLow, kOrbitHigh),
                                random.range(kJumpLiftLow, kOrbitLiftHigh),
                                random.range(kOrbitLow, kOrbitHigh));
    // The drift goal is fixed around where the target stood at the jump and does not follow it
    // until the next one.
    newpos = centre + glm::vec3(random.range(kOrbitLow, kOrbitHigh),
                                random.range(kDriftLiftLow, kOrbitLiftHigh),
                                random.range(kOrbitLow, kOrbitHigh));
    self.setPosition(oldpos);
  }
  resetCam = due;
}

void CarCameras::stopAnim(engine::Object& animated) {
  if (auto* animator = animated.get<engine::Animator>()) {
    animator->play("Empty");
  }
}

// Only one full turn is taken off before limiting: -370 becomes -10, while 350 is left as it is
// and is cut to `max` when that is lower. `min` must not exceed `max`, as std::clamp requires.
float CarCameras::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) {
    angle += 360.0f;
  }
  if (angle > 360.0f) {
    angle -= 360.0f;
  }
  return std::clamp(angle, min, max);
}

}  // namespace game
