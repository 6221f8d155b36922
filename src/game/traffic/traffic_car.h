#pragma once
// One car of the town's traffic as a scene object: the simulation moves it, and a stop marker
// can hold it. StopCarMovement holds it for 2 s, then MoveCar lets it drive on.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class RigidBody;
}  // namespace engine

namespace game {

class TrafficCar : public engine::Component {
 public:
  static constexpr double kHoldSeconds = 2.0;
  static constexpr float kHeldDrag = 20.0f;
  static constexpr float kHeldAngularDrag = 2.0f;
  static constexpr float kDrag = 0.1f;
  static constexpr float kAngularDrag = 0.05f;

  bool StopCar = false;  // held: the simulation leaves it standing
  engine::Ref<engine::RigidBody> body;
  int agent = -1;       // its index in the town's traffic
  bool asleep = false;  // far from the player's car, without colliders (far_sleep.h)
  // Lamps the car shows: the brake lamps and each blinker; any may be empty.
  engine::Ref<engine::Object> brakeLamps;
  engine::Ref<engine::Object> leftBlinker;
  engine::Ref<engine::Object> rightBlinker;

  TrafficCar();
  void StopCarMovement();
  void MoveCar();
};

// A marker that holds every traffic car that reaches it for 2 s.
class AICarFollowSigns : public engine::Component {
 public:
  static constexpr const char* kStopTag = "AI_Stop";
  bool StopCar = false;
  engine::Ref<TrafficCar> myCar;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
