// The controller's two passes over the wheels each physics step (brakes, grip, spin, wheel models,
// dust; then motor torque and steering), between them the engine's rpm, and the engine sound.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/wheel_dust.h"

namespace game {

namespace {

constexpr float kIdleBrakeTorque = 1000.0f;  // N m holding a car whose pedals are both up
constexpr float kFastSpeed = 100.0f;
constexpr float kCruiseSlip = 1.5f;
constexpr float kStandingSlip = 0.01f;
constexpr float kSlipBlend = 0.02f;
constexpr float kBrakeSlipBlend = 0.002f;
constexpr float kHandbrakeSlip = 5.0f;
constexpr float kHandbrakeSlipRate = 0.01f;
constexpr float kExtremumSlipBase = 0.2f;
constexpr float kForwardAsymptoteValue = 5000.0f;
constexpr float kForwardExtremumSlip = 2.0f;
constexpr float kForwardAsymptoteSlip = 20.0f;
constexpr float kBoostMinSpeed = 50.0f;
constexpr float kBoostMaxSteer = 0.2f;
constexpr float kBoostDrain = 10.0f;  // per second
constexpr float kBoostRefill = 5.0f;  // per second
constexpr float kBoostReady = 20.0f;
constexpr float kBoostFull = 100.0f;
constexpr float kAirborneDownForce = 5000.0f;  // N
constexpr float kSteerBlend = 0.02f;
constexpr float kShownSteerBlend = 0.1f;
constexpr float kContactSlipSteer = 2.0f;
constexpr float kEngineKeep = 0.95f;
constexpr float kTorqueCarryOver = 0.9f;
constexpr float kPitchBase = 0.6f;
constexpr float kPitchRange = 0.5f;
constexpr float kMaxPitch = 10.0f;
constexpr float kRockPeriod = 4.0f;  // the triangle wave that rocks a revving car

// The share is clamped, so the result stays between a and b even for a large t.
float lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float moveTowards(float value, float target, float maxStep) {
  if (std::abs(target - value) <= maxStep) {
    return target;
  }
  return value + (target > value ? maxStep : -maxStep);
}

// Rises from 0 to 2 as t goes from 0 to 2, falls back to 0 at 4, and repeats.
float triangleWave(float t) {
  float phase = std::fmod(t, kRockPeriod);
  // fmod keeps the sign of t, which is negative when the throttle is: -1 becomes 3, and the wave
  // gives 1.
  if (phase < 0) {
    phase += kRockPeriod;
  }
  return phase <= kRockPeriod / 2 ? phase : kRockPeriod - phase;
}

// Wheels are held front pair first: 0 and 1 in front, 2 and 3 behind.
bool isRear(int index) {
  return index >= 2;
}

}  // namespace

// slip, w_rotate, wantedRPM and the boost charge belong to the car, not the wheel, so each wheel
// handled here changes what the next one sees. Brakes and slip must come before friction, which
// divides by the slip.
void VehicleControl::firstWheelPass() {
  float sum = 0;
  int count = 0;
  for (int i = 0; i < kWheelCount; ++i) {
    WheelComponent& wheel = wheels[static_cast<std::size_t>(i)];
    // The helpers below dereference both references without a test of their own.
    if (!wheel.collider || !wheel.wheel) {
      continue;
    }
    if (wheel.drive) {
      feedEngine(wheel, sum, count);
    }
    brakeAndGrip(wheel, i);
    setFriction(wheel);
    // Inside the loop, so the charge moves once for each fitted wheel rather than once a step.
    powerShiftStep();
    turnWheelModel(wheel);
    groundContact(wheel, i);
  }
  engineRPM(sum, count);
}

void VehicleControl::feedEngine(WheelComponent& wheel, float& sum, int& count) {
  ++count;
  // With the handbrake on in first or reverse, the engine revs from the throttle alone, as the
  // held wheels would report next to nothing.
  if (brake && currentGear <= 1) {
    sum += accel * carSetting.idleRPM;
    if (sum > 1) {
      float levelTime = static_cast<float>(world().time().timeSinceLevelLoad);
      // Swings the centre of mass between -1 and 1 along the car, faster with more throttle. The
      // next step's applyCentreOfMass picks it up before shiftWeight replaces it.
      carSetting.shiftCentre.z = triangleWave(levelTime * accel * 10) - 1;
    } else {
      carSetting.shiftCentre.z = 0;
    }
    return;
  }
  sum += wheel.collider->rpm();
}

// Sorts the wheel into rolling, braked or untouched. A negative throttle brakes all four wheels,
// while the handbrake holds only the rear pair.
void VehicleControl::brakeAndGrip(WheelComponent& wheel, int index) {
  engine::WheelCollider& collider = *wheel.collider;
  bool rear = isRear(index);
  if (!brake && accel >= 0) {
    collider.setBrakeTorque(accel == 0 ? kIdleBrakeTorque : 0.0f);
    float target = kStandingSlip;
    if (speed > kFastSpeed) {
      // A larger slip means less grip in setFriction, so above 100 the grip depends on the
      // steering: straight ahead tends to 1, half lock to 1.5.
      target = 1 + std::abs(steer);
    } else if (speed > 0) {
      target = kCruiseSlip;
    }
    slip = lerp(slip, target, kSlipBlend);
    // Remembers the angle of the last wheel that rolled freely, for the braked case below.
    w_rotate = wheel.rotation;
    return;
  }
  if (brake && accel > 0 && rear) {
    slip = lerp(slip, kHandbrakeSlip, accel * kHandbrakeSlipRate);
  } else if (!(accel < 0 || (brake && accel == 0 && rear))) {
    return;  // the handbrake leaves a front wheel as it was
  }
  if (!(brake && accel > 0 && rear)) {
    // While the car moves, slip creeps towards 1 at a tenth of the usual rate; once almost stopped
    // it heads for 0, which raises the grip.
    slip = speed > 1 ? lerp(slip, 1, kBrakeSlipBlend) : lerp(slip, 0, kSlipBlend);
  }
  // Zero makes the second pass cut the motor on any driven wheel that still turns, and the
  // throttle has to build up again from nothing after braking.
  wantedRPM = 0;
  collider.setBrakeTorque(carSetting.brakePower);
  // Putting the model back at the same stored angle every step makes a braked wheel look locked.
  wheel.rotation = w_rotate;
}

// Grip falls as slip grows: a stiffness setting of 2 gives 1.33 at a slip of 1.5, and 0.5 once
// contact adds a slip2 of 2.5.
void VehicleControl::setFriction(WheelComponent& wheel) {
  engine::WheelCollider& collider = *wheel.collider;
  // A car that has come to rest on both slips hands over an infinite stiffness here; the wheel
  // collider bounds it.
  float stiffness = carSetting.stiffness / (slip + slip2);
  engine::WheelFrictionCurve forward = collider.forwardFriction();
  forward.asymptoteValue = kForwardAsymptoteValue;
  forward.extremumSlip = kForwardExtremumSlip;
  forward.asymptoteSlip = kForwardAsymptoteSlip;
  forward.stiffness = stiffness;
  collider.setForwardFriction(forward);
  engine::WheelFrictionCurve sideways = collider.sidewaysFriction();
  sideways.stiffness = stiffness;
  // Steering widens the slip at which side grip peaks, from 0.2 straight ahead to 1.2 at full
  // lock.
  sideways.extremumSlip = kExtremumSlipBase + std::abs(steer);
  collider.setSidewaysFriction(sideways);
}

// The charge runs between 0 and 100. Once it is used up, shifmotor blocks the boost until the
// charge has climbed past 20 again, so a held key does not flicker between boost and normal power.
void VehicleControl::powerShiftStep() {
  float seconds = static_cast<float>(world().time().deltaTime);
  if (shift && currentGear >= 2 && speed > kBoostMinSpeed && shifmotor &&
      std::abs(steer) < kBoostMaxSteer) {
    if (powerShift == 0) {
      shifmotor = false;
    }
    powerShift = moveTowards(powerShift, 0, kBoostDrain * seconds);
    curTorque = powerShift > 0 ? carSetting.shiftPower : carSetting.carPower;
    return;
  }
  if (powerShift > kBoostReady) {
    shifmotor = true;
  }
  powerShift = moveTowards(powerShift, kBoostFull, kBoostRefill * seconds);
  curTorque = carSetting.carPower;
}

void VehicleControl::turnWheelModel(WheelComponent& wheel) {
  engine::WheelCollider& collider = *wheel.collider;
  float seconds = static_cast<float>(world().time().deltaTime);
  // One rpm is 6 degrees a second, so 600 rpm over 0.02 s turns the model 72 degrees. Rolling
  // backwards gives a negative remainder, which the next line brings back into 0 to 360.
  float rotation = std::fmod(wheel.rotation + seconds * collider.rpm() * 360.0f / 60.0f, 360.0f);
  wheel.rotation = rotation < 0 ? rotation + 360.0f : rotation;
  wheel.rotation2 = lerp(wheel.rotation2, collider.steerAngle(), kShownSteerBlend);
  wheel.wheel->setLocalEulerAngles({wheel.rotation, wheel.rotation2, 0});
}

void VehicleControl::groundContact(WheelComponent& wheel, int index) {
  engine::WheelCollider& collider = *wheel.collider;
  engine::Object& model = *wheel.wheel;
  std::optional<engine::WheelHit> hit = collider.groundHit();
  if (!hit) {
    // The slot stays empty until the wheel has first touched ground; afterwards the dust is only
    // switched off, ready for the next contact.
    if (engine::Object* dust = Particle[static_cast<std::size_t>(index)].get()) {
      if (WheelDust* look = dust->get<WheelDust>()) {
        look->on = false;
      }
    }
    // Added for each wheel in the air, so a car with all four off the ground is pushed down with
    // 20000 N.
    myRigidbody->addForce({0, -kAirborneDownForce, 0});
    // With nothing under it, the wheel hangs at the full suspension travel.
    model.local().position.y = wheel.startPos.y - carWheels.setting.Distance;
    return;
  }
  std::string tag = hit->collider != nullptr ? hit->collider->object().tag() : std::string();
  wheelDust(wheel, index, tag, hit->sidewaysSlip);
  glm::vec3 up = object().up();
  // Turns a world distance into the model's local units; the floor avoids dividing by zero on a
  // flattened object.
  float scale = std::max(object().lossyScale().y, 1e-3f);
  float above = glm::dot(model.position() - hit->point, up) / scale;
  float height = model.local().position.y;
  // Puts the hub one radius above the contact point. With a radius of 0.4 and the hub 0.5 above
  // the ground, the model drops by 0.1. The upper bound keeps it from rising past its rest height
  // into the body.
  model.local().position.y = std::clamp(height - (above - collider.radius()), -10.0f, wheel.pos_y);
}

// Without driven wheels the sum is 0 and the rpm simply decays by 5% a step.
void VehicleControl::engineRPM(float sum, int count) {
  if (count > 1) {
    sum /= static_cast<float>(count);
  }
  float ratio = carSetting.gears.empty()
                    ? 0.0f
                    : carSetting.gears[static_cast<std::size_t>(std::clamp(
                          currentGear, 0, static_cast<int>(carSetting.gears.size()) - 1))];
  // Wheels at 600 rpm in a 4.5 gear aim for 2700, approached by a twentieth of the gap each step.
  // The absolute value keeps reverse, with its negative ratio, positive.
  motorRPM = kEngineKeep * motorRPM + (1 - kEngineKeep) * std::abs(sum * ratio);
  if (motorRPM > kMaxRPM) {
    motorRPM = kRPMCutBack;
  }
  int last = static_cast<int>(efficiencyTable.size()) - 1;
  int band = static_cast<int>(motorRPM / efficiencyTableStep);
  // Clamped here because the second pass indexes the table with it unchecked.
  efficiencyBand_ = std::clamp(band, 0, last);
}

// A separate pass because torque needs the efficiency band, which engineRPM can work out only
// after every driven wheel has been summed.
void VehicleControl::secondWheelPass() {
  float ratio = carSetting.gears.empty()
                    ? 0.0f
                    : carSetting.gears[static_cast<std::size_t>(std::clamp(
                          currentGear, 0, static_cast<int>(carSetting.gears.size()) - 1))];
  float efficiency = efficiencyTable[static_cast<std::size_t>(efficiencyBand_)];
  float steerAngle = carSetting.maxSteerAngle;
  for (WheelComponent& wheel : wheels) {
    engine::WheelCollider* collider = wheel.collider.get();
    if (collider == nullptr) {
      continue;
    }
    if (wheel.drive) {
      if (std::abs(collider->rpm()) > std::abs(wantedRPM)) {
        collider->setMotorTorque(0);
      } else if (!brake && accel != 0) {
        // Keeping 0.9 of the old torque makes it build up gradually: under steady input it climbs
        // towards ten times the newly added share.
        collider->setMotorTorque(curTorque * ratio * efficiency +
                                 kTorqueCarryOver * collider->motorTorque());
      }
    }
    float full = steer * wheel.maxSteer;
    // During a handbrake turn or just after contact, the wheels close only 2% of the gap per step,
    // so steering turns sluggish.
    if (brake || slip2 > kContactSlipSteer) {
      collider->setSteerAngle(lerp(collider->steerAngle(), full, kSteerBlend));
    } else {
      // At a maximum angle of 25, a speed of 50 halves the steering, while anything up to 25
      // leaves it whole. The inner max keeps the upper bound from falling below 1, which
      // std::clamp requires.
      float fade = std::clamp(speed / steerAngle, 1.0f, std::max(steerAngle, 1.0f));
      collider->setSteerAngle(full / fade);
    }
  }
}

void VehicleControl::engineSound() {
  engine::AudioSource* sound = audioSource.get();
  if (sound == nullptr) {
    return;
  }
  float span = carSetting.shiftUpRPM - carSetting.idleRPM;
  float pitch = kPitchBase + kPitchRange * (motorRPM - carSetting.idleRPM) / span;
  // Equal idle and shift-up settings make the span 0 and the quotient infinite or NaN, so the base
  // pitch steps in.
  sound->setPitch(std::clamp(std::isfinite(pitch) ? pitch : kPitchBase, 0.0f, kMaxPitch));
  sound->setVolume(0);
}

}  // namespace game
