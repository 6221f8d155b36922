#pragma once
// Multi-car parking: the level's cars are parked one after another. Each switch freezes every
// car and hands the controls and the camera to the next.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class CarCameras;

class SwitchCar : public engine::Component {
 public:
  // Settings made in the level scene.
  std::vector<engine::Ref<engine::Object>> cars;  // in driving order
  engine::Ref<CarCameras> cam;
  engine::Ref<engine::Object> carsContainer;
  // The car being driven. The scenes start it one before the first car, so that the first
  // switch, before the first frame, gives the first car.
  int counter = -1;

  void awake() override;
  void start() override;
  // Hands control to the next car; past the last one the player keeps the car driven last.
  void Switch();
};

}  // namespace game
