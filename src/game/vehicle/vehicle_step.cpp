// The controller's physics step up to the wheels: snow, speed, inputs, gearbox, weight transfer
// and brake lights. The wheel passes and the engine follow in vehicle_wheels.cpp.
#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "game/level/game_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

constexpr float kSnowPower = 1000.0f;
constexpr float kSnowSlowStiffness = 2.0f;
constexpr float kSnowFastStiffness = 0.6f;
constexpr float kSnowFastSpeed = 10.0f;
constexpr float kSnowDriftTorque = 70000.0f;  // N m per unit of throttle
constexpr float kSuddenStop = 10.0f;          // `speed` lost in one step that counts as a hit
constexpr float kSuddenStopSlipLimit = 10.0f;
constexpr float kSuddenStopSlipDivisor = 15.0f;
constexpr float kContactSlipDecay = 0.1f;  // per step
constexpr float kTouchSteerRate = 0.07f;   // per step
constexpr float kKeyboardSteerRate = 0.2f;
constexpr float kKeyboardThrottle = 0.06f;
constexpr float kKeyboardSteerPenalty = 500.0f;
constexpr float kKeyboardMinThrottleShare = 0.1f;
constexpr float kLimiterSteer = 0.2f;
constexpr float kLimiterDragStep = 0.5f;  // 1/s added each step
constexpr float kLimiterMaxDrag = 5.0f;
constexpr float kLimiterBrakePower = 8000.0f;
constexpr float kDefaultDragFactor = 0.4f;
constexpr float kGearboxSlowSpeed = 5.0f;
constexpr float kShiftUpMinSpeed = 10.0f;
constexpr float kWeightShiftPerGear = 5.0f;
constexpr float kReverseSpeedPerRatio = -10.0f;
constexpr float kSideShiftScale = 100.0f;
constexpr float kSideShiftLimit = 0.03f;  // m
// The centre of mass is handed to the body only when it moved this far: the body remakes itself
// on every change, and the controller's small per-step weight shifts are not worth that.
constexpr float kCentreTolerance = 0.02f;  // m

// Lands exactly on the target rather than overshooting: 0.95 moved towards 1 by 0.07 gives 1, so
// later tests against zero or full lock hold.
float moveTowards(float value, float target, float maxStep) {
  if (std::abs(target - value) <= maxStep) {
    return target;
  }
  return value + (target > value ? maxStep : -maxStep);
}

bool inLevel() {
  return GameManager::gameManager != nullptr;
}

// Opposite directions held together cancel to 0, and two keys for the same direction still count
// as one.
float axis(const engine::Input* input, const char* plus, const char* plusAlt, const char* minus,
           const char* minusAlt) {
  if (input == nullptr) {
    return 0.0f;
  }
  float value = 0.0f;
  if (input->keyHeld(plus) || input->keyHeld(plusAlt)) {
    value += 1.0f;
  }
  if (input->keyHeld(minus) || input->keyHeld(minusAlt)) {
    value -= 1.0f;
  }
  return value;
}

}  // namespace

// The order below matters, since each stage reads fields that an earlier one wrote. The opening
// test also covers the helpers, which use the body and index the wheels without checking again.
void VehicleControl::fixedUpdate() {
  engine::RigidBody* body = myRigidbody.get();
  if (body == nullptr || wheels.size() != kWheelCount) {
    return;
  }
  bool level = inLevel();
  // Runs before the inputs and the speed are refreshed, so it works with the previous step's
  // throttle and speed.
  snowStep(level);
  spinSecondaryWheels();
  measureSpeed();
  if (!level && !reverseLights.empty() && reverseLights.front()) {
    setAll(reverseLights, false);
  }
  // Must run before lastSpeed is overwritten. A drop from 60 to 45 within one step sets slip to 60
  // / 15 = 4, which loosens the tyres in setFriction. A slip already at 10 or more is left alone.
  if (speed < lastSpeed - kSuddenStop && slip < kSuddenStopSlipLimit) {
    slip = lastSpeed / kSuddenStopSlipDivisor;
  }
  lastSpeed = speed;
  if (slip2 != 0) {
    slip2 = moveTowards(slip2, 0.0f, kContactSlipDecay);
  }
  // Applies the centre left by the previous step, including any rocking from feedEngine, because
  // shiftWeight overwrites it further down.
  applyCentreOfMass();
  bool abs = ZelGameConstants::ABSOn.get();
  if (controMode == ControlMode::touch) {
    readTouchInputs(abs);
  } else {
    readKeyboardInputs(abs);
  }
  const ConnectWheel& connect = carWheels.wheels;
  if (!connect.frontWheelDrive && !connect.backWheelDrive) {
    accel = 0;
  }
  if (engine::Object* wheel = carSetting.carSteer.get()) {
    // Full lock turns the model 120 degrees about z from its rest angle.
    wheel->setLocalEulerAngles({steerCurAngle.x, steerCurAngle.y, steerCurAngle.z - 120 * steer});
  }
  // The gear has to be settled before the weight shift, which divides by it and may flip the sign
  // of the throttle.
  runGearbox();
  shiftWeight();
  showBrakeLights(level);
  // Each step closes a tenth of the gap to accel * kMaxRPM: from zero, full throttle asks for 10%
  // of the maximum after one step and 19% after two. The second wheel pass uses this as the rpm
  // ceiling for driven wheels.
  wantedRPM = accel * kMaxRPM * 0.1f + wantedRPM * 0.9f;
  firstWheelPass();
  secondWheelPass();
  engineSound();
  // Comes last so that it overrides what showBrakeLights chose while the engine has not been
  // started.
  if (hudPresent() && !hudEngineStarted()) {
    setAll(brakeLightsObj, true);
  }
}

void VehicleControl::snowStep(bool level) {
  const ZelRunState& run = ZelGameConstants::run;
  if (run.curMode != ZelEnums::ChapterMode::SEASONS ||
      run.curSeason != ZelEnums::SeasonsMode::SNOW) {
    return;
  }
  if (level) {
    // powerShiftStep copies this into curTorque later in the same step, so it replaces the model's
    // own power for as long as the snow season runs.
    carSetting.carPower = kSnowPower;
    carSetting.stiffness = speed > kSnowFastSpeed ? kSnowFastStiffness : kSnowSlowStiffness;
  }
  float pull = randSteer >= 0 ? -1.0f : 0.0f;
  float seconds = static_cast<float>(world().time().deltaTime);
  myRigidbody->addTorque({0, pull * accel * kSnowDriftTorque * seconds, 0});
}

// Copies only the spin of the first wheel, not its steering. turnWheelModel runs later in the
// step, so these wheels show the angle of the step before.
void VehicleControl::spinSecondaryWheels() {
  if (secondaryWheels.empty() || wheels.empty() || !wheels[0].wheel) {
    return;
  }
  float spin = wheels[0].wheel->localEulerAngles().x;
  for (const auto& ref : secondaryWheels) {
    if (engine::Object* wheel = ref.get()) {
      wheel->setLocalEulerAngles({spin, 0, 0});
    }
  }
}

// The result has no sign: rolling backwards reads the same as rolling forwards, so code that cares
// about direction has to look at the gear or the throttle.
void VehicleControl::measureSpeed() {
  speed = glm::length(myRigidbody->velocity()) * kSpeedFactor;
}

void VehicleControl::applyCentreOfMass() {
  const glm::vec3& wanted = carSetting.shiftCentre;
  // Compares with the centre last handed over, not the one last asked for, so slow drift still
  // adds up until it crosses the tolerance. The flag forces the first call through.
  if (centreApplied_ && glm::distance(wanted, appliedCentre_) < kCentreTolerance) {
    return;
  }
  myRigidbody->setCenterOfMass(wanted);
  appliedCentre_ = wanted;
  centreApplied_ = true;
}

// With a drag factor of 0.4 and a maxSpeed of 200, the limit is 0.4 * 200 * 0.5 = 40, and it
// applies only while steering past 0.2.
bool VehicleControl::limiterActive() const {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  float dragFactor = catalogue != nullptr ? catalogue->dragfactor : kDefaultDragFactor;
  return std::abs(steer) > kLimiterSteer &&
         speed > dragFactor * static_cast<float>(maxSpeed) * 0.5f;
}

void VehicleControl::readTouchInputs(bool abs) {
  steer = moveTowards(steer, steerAmount, kTouchSteerRate);
  // The forward pedal wins when both are down; the back pedal counts double.
  float pedals = accelFwd != 0 ? accelFwd : 2 * accelBack;
  if (!abs) {
    accel = pedals;
    return;
  }
  limiter_ = limiterActive();
  if (limiter_) {
    // Drag builds by 0.5 a step, so it takes ten steps to go from 0 to the cap of 5, and is
    // dropped to 0 in one step once the limiter lets go.
    myRigidbody->setDrag(std::clamp(myRigidbody->drag() + kLimiterDragStep, 0.0f, kLimiterMaxDrag));
    return;  // the throttle keeps the previous step's value
  }
  carSetting.brakePower = kLimiterBrakePower;
  if (myRigidbody->drag() != 0) {
    myRigidbody->setDrag(0);
  }
  accel = pedals;
}

void VehicleControl::readKeyboardInputs(bool abs) {
  // Cleared each step so that a released key, or a car that is not active, leaves no pedal behind.
  // The limiter branch below relies on this too: it sets no throttle, so the car coasts. Steering
  // is kept because it moves gradually.
  accel = 0;
  brake = false;
  shift = false;
  const engine::Input* input = world().system<engine::Input>();
  const ConnectWheel& connect = carWheels.wheels;
  if (active && (connect.frontWheelDrive || connect.backWheelDrive)) {
    float horizontal = axis(input, "Right", "D", "Left", "A");
    float vertical = axis(input, "Up", "W", "Down", "S");
    steer = moveTowards(steer, horizontal, kKeyboardSteerRate);
    if (!abs) {
      accel = vertical * kKeyboardThrottle * speedMultiplier;
    } else if (limiterActive()) {
      myRigidbody->setDrag(
          std::clamp(myRigidbody->drag() + kLimiterDragStep, 0.0f, kLimiterMaxDrag));
    } else {
      carSetting.brakePower = kLimiterBrakePower;
      if (myRigidbody->drag() != 0) {
        myRigidbody->setDrag(0);
      }
      // The penalty is steep: a steer of 0.001 halves the throttle, and from 0.0018 upwards only
      // the minimum share of 0.1 is left.
      float share =
          std::clamp(1 - kKeyboardSteerPenalty * std::abs(steer), kKeyboardMinThrottleShare, 1.0f);
      accel = share * vertical * kKeyboardThrottle * speedMultiplier;
    }
    if (input != nullptr) {
      brake = input->keyHeld("Space");
      shift = input->keyHeld("Left Shift") || input->keyHeld("Right Shift");
    }
  }
  // Outside the active test above, so the gear keys work even while the pedals and steering are
  // ignored.
  if (!carSetting.automatic && input != nullptr) {
    if (input->keyDown("PageUp")) {
      ShiftUp();
    }
    if (input->keyDown("PageDown")) {
      ShiftDown();
    }
  }
}

void VehicleControl::runGearbox() {
  // Takes precedence over the automatic gearbox. The throttle is forced negative, so either pedal
  // means backwards here.
  if (manualGearDrive && reverseGearActive) {
    currentGear = 0;
    accel = -std::abs(accel);
    setAll(reverseLights, true);
    return;
  }
  if (!carSetting.automatic) {
    return;
  }
  // Reverse is left only when nearly stopped. The return keeps the rpm rules below from shifting a
  // car that is still rolling backwards.
  if (currentGear == 0 && accel > 0) {
    if (speed < kGearboxSlowSpeed) {
      ShiftUp();
    }
    return;
  }
  if (currentGear == 1 && accel < 0) {
    if (!manualGearDrive && speed < kGearboxSlowSpeed) {
      ShiftDown();
    }
    return;
  }
  // The rpm rules shift down only from second gear or above, so low revs alone cannot drop the car
  // into reverse.
  if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > kShiftUpMinSpeed && !brake) {
    ShiftUp();
  } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
    ShiftDown();
  }
}

void VehicleControl::shiftWeight() {
  glm::vec3& centre = carSetting.shiftCentre;
  if (currentGear > 0) {
    // The shift shrinks in higher gears: full throttle moves the centre 0.2 in first gear but 0.05
    // in fourth.
    centre.z = accel / (kWeightShiftPerGear * static_cast<float>(currentGear));
  } else {
    centre.z = accel / kWeightShiftPerGear;
    // With a reverse ratio of -10 the limit is -10 * -10 = 100. Below it the pedal turns positive,
    // so brakeAndGrip does not brake and the negative ratio supplies the direction; above it the
    // pedal stays negative and brakes. The weight shift was taken first, with the original sign.
    if (!carSetting.gears.empty() && speed < carSetting.gears[0] * kReverseSpeedPerRatio) {
      accel = -accel;  // the brake pedal now drives backwards through the negative ratio
    }
  }
  // Moves against the steering and saturates early: at full lock a speed of 3 already reaches the
  // 0.03 limit.
  centre.x = -std::clamp(steer * speed / kSideShiftScale, -kSideShiftLimit, kSideShiftLimit);
}

void VehicleControl::showBrakeLights(bool level) {
  setAll(brakeLightsObj, accelBack != 0);
  // Runs after the inputs and before the wheel passes, so this full lock replaces whatever
  // steering was read and is what the wheels receive.
  if (!level || GameManager::run.gameOver) {
    setAll(brakeLightsObj, true);
    setAll(leftBlinker, true);
    setAll(rightBlinker, true);
    steer = 1;
  }
}

}  // namespace game
