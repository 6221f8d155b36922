#pragma once
// The front and rear detectors of a waypoint car, each a trigger volume on a child of the car.
// The car stands until a car reaches its rear, stops for whatever is in front of it, and stops
// for good at its last waypoint. In front of an emergency vehicle, the player's car is charged
// each time it blocks the way.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class AICarDriver;

class AIBehaviour : public engine::Component {
 public:
  static constexpr const char* kStopTag = "AI_Stop";

  bool isFrontDetector = false;
  bool isEmergencyVehicle = false;
  std::string reason;  // "Emergency Signal!"
  engine::Ref<AICarDriver> myCar;
  engine::Ref<engine::RigidBody> rigid;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void hold();
  void release();
  void drive(bool on);
  bool blocked_ = false;  // something stood in the front detector during the last step
};

// A collider of a car: its grandparent carries the car's body, and it is the player's car or
// another car's body.
bool isCarBody(const engine::Collider& collider);

}  // namespace game
