#pragma once
// The time-trial relay: several cars stand in the level, one per leg. Each reached spot hands
// the drive to the next car, adds its seconds to the clock and glides the camera over to it; the
// car that handed over stays, frozen, for 2 s and then goes.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
}

namespace game {

class CarCameras;

// The camera's glide target between two relay cars.
class Tag : public engine::Component {
 public:
  static constexpr float kGlideRise = 2.5f;         // m the camera climbs while gliding
  static constexpr float kArrivedMetres = 0.25f;    // close enough: the rig takes the car
  static constexpr float kSpeedGainPerStep = 0.2f;  // the glide quickens each step
  static constexpr double kStepSeconds = 0.01;

  engine::Ref<CarCameras> cam;

  engine::Routine LerpToVehicle(engine::Ref<engine::Object> to);
};

class TimeTrail : public engine::Component {
 public:
  static constexpr double kDisappearSeconds = 2.0;

  // Settings made in the level scene. An empty first car is the player's spawned car.
  std::vector<engine::Ref<engine::Object>> cars;
  engine::Ref<CarCameras> cam;
  std::vector<int> timers;  // seconds granted when car i takes over
  engine::Ref<Tag> tag;

  // Run-time state.
  engine::Ref<engine::Object> carobj;

  void awake() override;
  void update() override;
  // Makes car i the player's car; a number with no car leaves the current one driving.
  void carchanging(int i);

 private:
  void takeOver(engine::Object& car, int i);
  bool started_ = false;
};

}  // namespace game
