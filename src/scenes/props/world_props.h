#pragma once
// Small components that decorate the levels: a parking hint that faces the camera, scrolling
// textures, spinning objects, parked cars picked at random, small position and material fixes,
// objects that hide on touch or in free drive, and a few markers. None of them touches coins, rules
// or lives.
#include <functional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "scenes/props/weather_particles.h"

namespace scenes::props {

// A "park here" board: turns to face the camera upright, and its text hides while the car is
// inside its trigger.
class TowardsCam : public engine::Component {
 public:
  static constexpr float kTurnRate = 500.0f;  // blend factor a second, clamped to 1
  engine::Ref<engine::Object> Target;         // kept for the scene; not used

  void awake() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

// Scrolls the texture of its object's first material: water, belts, signs with moving light.
// The object gets a copy of that material, so the objects that share it stay still.
class AnimatedTextures : public engine::Component {
 public:
  float uvAnimationSpeedX = 1;  // texture widths a second
  float uvAnimationSpeedY = 1;
  void start() override;
  void update() override;

 private:
  engine::MaterialPtr own_;
};

class RotateObject : public engine::Component {
 public:
  int spinSpeed = 30;  // degrees a second about the local z axis
  void update() override;
};

// A volume that was meant to start and stop the weather; its flags change nothing.
class StartStopParticles : public engine::Component {
 public:
  bool start_ = false;
  bool stop = false;
  engine::Ref<WeatherParticles> particles;
  void start() override;
  void onTriggerEnter(engine::Collider&) override {}
};

// The models parked cars are picked from. The first container lives for the whole run.
class ParkedCarsContainer : public engine::Component {
 public:
  using Model = std::function<engine::Object&(engine::Scene& scene, engine::Object& parent)>;
  static inline ParkedCarsContainer* instance = nullptr;
  std::vector<Model> allCars;

  ~ParkedCarsContainer() override;
  void awake() override;
};

// Replaces its placeholder with a random parked-car model, at the placeholder's spot.
class GenerateRandomCars : public engine::Component {
 public:
  engine::Ref<engine::Object> myCar;
  void start() override;
};

class AdjustPosition : public engine::Component {
 public:
  float posy = 0.15f;  // metres raised before the first frame
  void start() override;
};

// Puts one material on every part of the object's mesh renderer.
class MaterialHack : public engine::Component {
 public:
  engine::MaterialPtr m;
  void start() override;
};

// Hides the object (its colliders stay) once the car touches it.
class DisableOnTOuch : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

// Road signs that free drive leaves out.
class freeDriveRoadsignsDisable : public engine::Component {
 public:
  void start() override;
};

// A stand-in car that removes itself after a few seconds.
class tempCar : public engine::Component {
 public:
  static constexpr double kLifeSeconds = 5.0;
  void start() override;
};

// Markers on scene objects, with no behaviour of their own.
class ObstacleHider : public engine::Component {};
class AutoDestruct : public engine::Component {};
class GravityController : public engine::Component {};

}  // namespace scenes::props
