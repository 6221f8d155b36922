#pragma once
// Makes a playable car from the generic template car (a root with VehicleControl, Cars and a
// placeholder body and wheel set) and a plain car model (`newCar`): the model's body and wheels
// move into the template, its wheel, lamp, blinker, tail-light and door objects are wired into
// the controller and the car component, the placeholders and the emptied model are deleted, and
// the component removes itself. It must be created on the car before VehicleControl, so that it
// wakes first and the controller builds its wheel colliders on the model's wheels.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class Cars;
class VehicleControl;

class PlayerCarIntegration : public engine::Component {
 public:
  static constexpr double kDestroyWheelsDelay = 1.0;  // s
  static constexpr int kTemplateWheelColliders = 4;

  using Objects = std::vector<engine::Ref<engine::Object>>;

  engine::Ref<engine::Object> newCar;
  engine::Ref<engine::Object> newBody;
  engine::Ref<engine::Object> oldBody;
  engine::Ref<engine::Object> newWheels;
  engine::Ref<engine::Object> oldWheels;
  engine::Ref<VehicleControl> vehicle;
  Objects newReverseLights, oldReverseLights;
  Objects newLeftBlinkers, oldLeftBlinkers;
  Objects newRightBlinkers, oldRightBlinkers;
  engine::Ref<engine::Object> newBlinkers;
  engine::Ref<engine::Object> newTailLight;
  engine::Ref<engine::Object> oldTailLight;
  engine::Ref<engine::Object> headlights;
  engine::Ref<engine::Object> dipperHeadlights;
  engine::Ref<engine::Object> shadow;
  engine::Ref<engine::Object> doors;
  engine::Ref<engine::Object> leftDoor;
  engine::Ref<engine::Object> rightDoor;
  engine::Ref<Cars> car;

  void awake() override;
  void DestroyWheels();

 private:
  bool findParts();
  void wireWheels();
  void wireLamps();
  void wireBlinkers();
  void moveTemplateLamps();
  void wireDoors();
};

}  // namespace game
