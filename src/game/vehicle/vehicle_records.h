#pragma once
// The plain records a car model fills in for its controller: wheels, lights, sounds, particles,
// engine and gearbox. Defaults are those of a freshly made controller; a real model sets its own
// gears, drive and steering, since these defaults do not make a car anyone could drive.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class Object;
class WheelCollider;
}  // namespace engine

namespace game {

struct ConnectWheel {
  bool frontWheelDrive = true;
  engine::Ref<engine::Object> frontRight;
  engine::Ref<engine::Object> frontLeft;
  bool backWheelDrive = true;
  engine::Ref<engine::Object> backRight;
  engine::Ref<engine::Object> backLeft;
};

struct WheelSetting {
  float Radius = 0.4f;     // m
  float Weight = 1000.0f;  // kg, the wheel collider's mass
  float Distance = 0.2f;   // m of suspension travel
};

struct CarWheels {
  ConnectWheel wheels;
  WheelSetting setting;
};

struct CarLights {
  std::vector<engine::Ref<engine::Object>> brakeLights;
  std::vector<engine::Ref<engine::Object>> reverseLights;
};

struct CarSounds {
  engine::Ref<engine::AudioSource> nitro;
  engine::Ref<engine::AudioSource> switchGear;
};

struct CarParticles {
  // The per-wheel dust and skid sound is made from this object's look when set.
  engine::Ref<engine::Object> brakeParticlePerfab;
  engine::Ref<engine::Object> shiftParticle1;
  engine::Ref<engine::Object> shiftParticle2;
  std::vector<engine::Ref<engine::Object>> wheelParticle =
      std::vector<engine::Ref<engine::Object>>(4);
};

// What a wheel does on one kind of ground, found by the ground collider's tag.
struct HitGround {
  std::string tag = "street";
  bool grounded = false;  // dust at any speed above 5 while not braking
  engine::AudioClipPtr brakeSound;
  engine::AudioClipPtr groundSound;
  glm::vec4 brakeColor{1.0f};
};

struct CarSetting {
  bool showNormalGizmos = false;
  engine::Ref<engine::Object> carSteer;  // the steering-wheel model; may be empty
  std::vector<HitGround> hitGround;
  float springs = 25000.0f;  // N/m
  float dampers = 1500.0f;   // N s/m
  float carPower = 120.0f;
  float shiftPower = 150.0f;
  float brakePower = 8000.0f;                // N m
  glm::vec3 shiftCentre{0.0f, -0.8f, 0.0f};  // the body's centre of mass, from its origin (m)
  float maxSteerAngle = 25.0f;               // degrees
  float shiftDownRPM = 1500.0f;
  float shiftUpRPM = 2500.0f;
  float idleRPM = 500.0f;
  float stiffness = 2.0f;
  bool automatic = true;
  std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};  // [0] is reverse
};

// One of the car's four wheels as the controller runs it.
struct WheelComponent {
  engine::Ref<engine::Object> wheel;  // the wheel model
  engine::Ref<engine::WheelCollider> collider;
  glm::vec3 startPos{0.0f};  // the collider object's local position
  float rotation = 0;        // spin, degrees
  float rotation2 = 0;       // displayed steer angle, degrees
  float maxSteer = 0;        // degrees
  bool drive = false;
  float pos_y = 0;  // the collider object's local height: the highest the wheel model goes
};

}  // namespace game
