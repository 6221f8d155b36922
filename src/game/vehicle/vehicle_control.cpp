// The controller's creation, first-frame set-up, and the pedal and gearbox operations.
#include "game/vehicle/vehicle_control.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

// Every car runs the same engine in a level, whatever its model says.
constexpr float kLevelShiftDownRPM = 500.0f;
constexpr float kLevelShiftUpRPM = 1000.0f;
constexpr float kLevelCarPower = 150.0f;
constexpr float kLevelShiftPower = 500.0f;
constexpr double kLightsDelay = 0.2;  // s after creation
constexpr float kFirstFrameStiffness = 3.0f;
constexpr double kShiftSpacing = 0.3;  // s between two gear changes

// The friction curves the controller starts every wheel with.
constexpr float kForwardAsymptoteValue = 5000.0f;
constexpr float kForwardExtremumSlip = 2.0f;
constexpr float kForwardAsymptoteSlip = 20.0f;
constexpr float kSidewaysAsymptoteValue = 7500.0f;
constexpr float kSidewaysAsymptoteSlip = 2.0f;

}  // namespace

// The wheels must be made before they are tuned, since tuneWheelColliders walks the list that
// makeWheels fills. The level's engine numbers replace whatever the model set.
void VehicleControl::awake() {
  isnightScene = world().activeScene() == kNightScene;
  if (!editorPlatform) {
    controMode = ControlMode::touch;
  }
  carSetting.shiftDownRPM = kLevelShiftDownRPM;
  carSetting.shiftUpRPM = kLevelShiftUpRPM;
  carSetting.carPower = kLevelCarPower;
  carSetting.shiftPower = kLevelShiftPower;
  action("UpdateLights", [this](std::string_view) { UpdateLights(); });
  action("UpdateNightBrakeLights", [this](std::string_view) { UpdateNightBrakeLights(); });
  invoke("UpdateLights", kLightsDelay);
  myRigidbody = object().get<engine::RigidBody>();
  makeWheels();
  if (engine::Object* wheel = carSetting.carSteer.get()) {
    steerCurAngle = wheel->localEulerAngles();
  }
  tuneWheelColliders();
  audioSource = object().get<engine::AudioSource>();
  if (!audioSource) {
    spdlog::info("No audio please add one");
  }
  setAll(reverseLights, false);
}

// Builds one collider per wheel model in a fixed order, which wheelDust relies on to tell the rear
// wheels by index 2 and 3. Only the front pair gets a steering angle, and each axle takes its own
// drive flag.
void VehicleControl::makeWheels() {
  const ConnectWheel& connect = carWheels.wheels;
  const float steerAngle = carSetting.maxSteerAngle;
  struct Mount {
    engine::Object* model;
    float maxSteer;
    bool drive;
  };
  const Mount mounts[kWheelCount] = {
      {connect.frontRight.get(), steerAngle, connect.frontWheelDrive},
      {connect.frontLeft.get(), steerAngle, connect.frontWheelDrive},
      {connect.backRight.get(), 0.0f, connect.backWheelDrive},
      {connect.backLeft.get(), 0.0f, connect.backWheelDrive},
  };
  wheels.clear();
  for (const Mount& mount : mounts) {
    // A car has all four wheels or none: one missing model empties the list, and the loop in
    // tuneWheelColliders then does nothing.
    if (mount.model == nullptr) {
      spdlog::error("Car {} lacks a wheel model and cannot be driven", object().name());
      wheels.clear();
      return;
    }
    wheels.push_back(
        SetWheelComponent(*mount.model, mount.maxSteer, mount.drive, mount.model->position().y));
  }
}

// The collider sits on a new object under the car, not on the wheel model, so turning the model
// does not turn the collider. It takes the model's position but the car's rotation. The recorded
// height and start position are local to the car; the height argument is not used.
WheelComponent VehicleControl::SetWheelComponent(engine::Object& wheel, float maxSteer, bool drive,
                                                 float /*pos_y*/) {
  engine::Object& mount = world().create(wheel.name() + "WheelCollider", &object());
  mount.setPosition(wheel.position());
  mount.setRotation(object().rotation());
  WheelComponent made;
  made.wheel = &wheel;
  made.collider = &mount.add<engine::WheelCollider>();
  made.drive = drive;
  made.maxSteer = maxSteer;
  made.pos_y = mount.local().position.y;
  made.startPos = mount.local().position;
  return made;
}

void VehicleControl::tuneWheelColliders() {
  for (WheelComponent& wheel : wheels) {
    engine::WheelCollider* collider = wheel.collider.get();
    if (collider == nullptr) {
      continue;
    }
    collider->setSuspensionDistance(carWheels.setting.Distance);
    // The spring and both friction curves are fetched, changed and written back, so fields not set
    // here, such as the sideways extremum slip, keep the collider's own values.
    engine::JointSpring spring = collider->suspensionSpring();
    spring.spring = carSetting.springs;
    spring.damper = carSetting.dampers;
    collider->setSuspensionSpring(spring);
    collider->setRadius(carWheels.setting.Radius);
    collider->setMass(carWheels.setting.Weight);
    engine::WheelFrictionCurve forward = collider->forwardFriction();
    forward.asymptoteValue = kForwardAsymptoteValue;
    forward.extremumSlip = kForwardExtremumSlip;
    forward.asymptoteSlip = kForwardAsymptoteSlip;
    forward.stiffness = carSetting.stiffness;
    collider->setForwardFriction(forward);
    engine::WheelFrictionCurve sideways = collider->sidewaysFriction();
    sideways.asymptoteValue = kSidewaysAsymptoteValue;
    sideways.asymptoteSlip = kSidewaysAsymptoteSlip;
    sideways.stiffness = carSetting.stiffness;
    collider->setSidewaysFriction(sideways);
  }
}

// Blinkers go dark whenever the car is enabled; the index check lets the left list be shorter than
// the right.
void VehicleControl::onEnable() {
  for (std::size_t i = 0; i < rightBlinker.size(); ++i) {
    if (engine::Object* lamp = rightBlinker[i].get()) {
      lamp->setActive(false);
    }
    if (i < leftBlinker.size()) {
      if (engine::Object* lamp = leftBlinker[i].get()) {
        lamp->setActive(false);
      }
    }
  }
}

void VehicleControl::start() {
  UpdateManualDrive();
  // awake has already tuned the colliders with the model's stiffness; this changes the setting
  // only, for code that reads it later.
  carSetting.stiffness = kFirstFrameStiffness;
  setAll(headLights, false);
  if (engine::Object* dipper = dipperLights.get()) {
    dipper->setActive(false);
  }
  prevMaxSteerAngle = carSetting.maxSteerAngle;
}

void VehicleControl::CarAccelForward(float amount) {
  // Any call, even with an amount of zero, releases the brake.
  brake = false;
  slowSpeedValue = amount;
  accelFwd = amount;
}

void VehicleControl::CarAccelBack(float amount) {
  // With manual gears and reverse engaged, this pedal brakes: the brake lamps light and accelBack
  // keeps its old value.
  if (manualGearDrive && reverseGearActive) {
    brake = true;
    setAll(brakeLightsObj, true);
    return;
  }
  accelBack = amount;
}

void VehicleControl::UpdateManualDrive() {
  manualGearDrive = ZelGameConstants::IsManualTransmission.get();
}

// A change at 10.0 s blocks the next one until 10.3 s. A request in top gear changes nothing and
// starts no new delay.
void VehicleControl::ShiftUp() {
  double now = world().time().timeSinceLevelLoad;
  if (now < shiftDelay) {
    return;
  }
  // Six gears allow indices 0 to 5. The cast to int makes an empty list give -1, where unsigned
  // arithmetic would wrap to a huge limit.
  if (currentGear < static_cast<int>(carSetting.gears.size()) - 1) {
    ++currentGear;
    shiftDelay = static_cast<float>(now + kShiftSpacing);
  }
  if (currentGear != 0) {
    setAll(reverseLights, false);
  }
}

void VehicleControl::ShiftDown() {
  double now = world().time().timeSinceLevelLoad;
  if (now < shiftDelay) {
    return;
  }
  if (currentGear - 1 >= 0) {
    --currentGear;
    shiftDelay = static_cast<float>(now + kShiftSpacing);
  }
  // Gear 0 is reverse. The lamps are set even when the gear was already 0 and nothing changed.
  if (currentGear == 0) {
    setAll(reverseLights, true);
  }
}

// The lists may hold empty refs, such as a lamp the model lacks, so each one is checked.
void VehicleControl::setAll(const std::vector<engine::Ref<engine::Object>>& objects, bool on) {
  for (const auto& ref : objects) {
    if (engine::Object* lamp = ref.get()) {
      lamp->setActive(on);
    }
  }
}

}  // namespace game
