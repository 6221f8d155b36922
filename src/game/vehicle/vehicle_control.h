#pragma once
// The player's car controller. It sits on the car's root object beside its rigid body, and turns
// the driver's pedals and steering into steering angles, motor and brake torques and grip on the
// four wheel colliders it makes, runs a small engine model (rpm, gears, efficiency) and switches
// the car's lamps.
//
// The HUD writes the pedals (CarAccelForward, CarAccelBack) and the gear button
// (reverseGearActive); the level manager writes steerAmount every frame and maxSpeed once. Others
// read `speed` (rigid-body m/s times 2.7; the HUD shows it times 1.3 as mph), the headlight state
// and the blinker flags.
//
// The controller's numbers are fixed; how a car feels comes from its model's data (gears, drive,
// steering, wheel sizes, springs, centre of mass) and from the wheel collider.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/vehicle/vehicle_records.h"

namespace engine {
class AudioSource;
class Collider;
class MeshRenderer;
class Object;
class RigidBody;
struct Collision;
}  // namespace engine

namespace game {

enum class ControlMode { simple = 1, touch = 2 };

class VehicleControl : public engine::Component {
 public:
  static constexpr int kWheelCount = 4;
  static constexpr float kSpeedFactor = 2.7f;  // `speed` per m/s of the body
  static constexpr float kMaxRPM = 5500.0f;
  static constexpr float kRPMCutBack = 5200.0f;
  static constexpr const char* kNightScene = "roadsigns_night";
  // The game never runs inside an editor; tests set this to drive the keyboard path.
  static inline bool editorPlatform = false;

  // Settings made in the car model.
  ControlMode controMode = ControlMode::simple;
  bool active = false;
  CarWheels carWheels;
  CarLights carLights;
  CarSounds carSounds;
  CarParticles carParticles;
  CarSetting carSetting;

  // Driving state.
  float speedMultiplier = 1.0f;
  int health = 3;
  int maxSpeed = 100;
  float steer = 0;
  float accel = 0;
  bool brake = false;
  bool shifmotor = false;
  float curTorque = 100.0f;
  float powerShift = 100.0f;
  bool shift = false;
  float torque = 100.0f;
  float speed = 0;
  float lastSpeed = -10.0f;
  std::array<float, 22> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                        1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                        0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
  float efficiencyTableStep = 250.0f;
  float shiftDelay = 4.0f;  // level seconds before which no gear change is taken
  engine::Ref<engine::AudioSource> audioSource;
  int currentGear = 1;
  float motorRPM = 0;
  float wantedRPM = 0;
  float w_rotate = 0;
  float slip = 0;
  float slip2 = 0;
  std::array<engine::Ref<engine::Object>, kWheelCount> Particle;
  glm::vec3 steerCurAngle{0.0f};
  engine::Ref<engine::RigidBody> myRigidbody;
  std::vector<engine::Ref<engine::Object>> headLights;
  std::vector<engine::Ref<engine::Object>> reverseLights;
  engine::Ref<engine::Object> dipperLights;
  std::vector<WheelComponent> wheels;  // front right, front left, back right, back left
  bool manualGearDrive = false;
  bool reverseGearActive = false;
  std::vector<engine::Ref<engine::Object>> secondaryWheels;
  engine::Ref<engine::MeshRenderer> brakeLightMat;
  engine::MaterialPtr brakeDimColor;
  engine::MaterialPtr brakeLightMaterial;
  std::vector<engine::MaterialPtr> mats;
  int randSteer = 0;
  float prevMaxSteerAngle = 0;
  bool skidTheCar = false;
  bool slowTheCar = false;
  float slowSpeedValue = 0;
  float accelFwd = 0;
  float accelBack = 0;
  float steerAmount = 0;
  bool shifting = false;
  bool isFreeSnowMode = false;
  bool isnightScene = false;
  std::vector<engine::Ref<engine::MeshRenderer>> brakeLightRenderers;
  std::vector<engine::Ref<engine::Object>> rightBlinker;
  std::vector<engine::Ref<engine::Object>> leftBlinker;
  std::vector<engine::Ref<engine::Object>> brakeLightsObj;
  bool isLeftBlinkerOn = false;
  bool isRightBlinkerOn = false;
  int isUpperHeadlight = 0;  // 0 off, 1 dipped beam, 2 high beam

  // Pedals, steering and gearbox.
  void CarAccelForward(float amount);
  void CarAccelBack(float amount);
  void CarSteer(float amount) { steerAmount = amount; }
  void CarHandBrake(bool on) { brake = on; }
  void CarShift(bool on) { shift = on; }
  void ReverGearOn(bool on) { reverseGearActive = on; }
  void UpdateManualDrive();
  void ShiftUp();
  void ShiftDown();

  // Lamps.
  void UpdateLights();
  void UpdateNightBrakeLights();
  void HeadlightsOn(bool on);
  void ToggleUpperDipper();
  void StartRightBlinker(bool start);
  void StartLeftBlinker(bool start);

  WheelComponent SetWheelComponent(engine::Object& wheel, float maxSteer, bool drive, float pos_y);

  void awake() override;
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;

 private:
  // Set-up.
  void makeWheels();
  void tuneWheelColliders();

  // The physics step, stage by stage (vehicle_step.cpp, vehicle_wheels.cpp).
  void snowStep(bool inLevel);
  void spinSecondaryWheels();
  void measureSpeed();
  void readTouchInputs(bool abs);
  void readKeyboardInputs(bool abs);
  bool limiterActive() const;
  void runGearbox();
  void shiftWeight();
  void showBrakeLights(bool inLevel);
  void firstWheelPass();
  void feedEngine(WheelComponent& wheel, float& sum, int& count);
  void brakeAndGrip(WheelComponent& wheel, int index);
  void setFriction(WheelComponent& wheel);
  void powerShiftStep();
  void turnWheelModel(WheelComponent& wheel);
  void groundContact(WheelComponent& wheel, int index);
  void wheelDust(WheelComponent& wheel, int index, const std::string& groundTag,
                 float sidewaysSlip);
  void engineRPM(float sum, int count);
  void secondWheelPass();
  void engineSound();
  void applyCentreOfMass();

  void setAll(const std::vector<engine::Ref<engine::Object>>& objects, bool on);

  int efficiencyBand_ = 0;
  glm::vec3 appliedCentre_{0.0f};
  bool centreApplied_ = false;
  bool limiter_ = false;
};

}  // namespace game
