#pragma once
// Stop and yield signs. Each is a pair: the sign zone before the line, where the car must stop
// (or slow to a yield's speed), and the stopper just past the line. Stopping in the sign zone
// hides the stopper until the car leaves the sign zone.
//
// StopSign pays a reward for the proper stop or yield, once in the level. StopSign1 judges a car
// that reaches the stopper without stopping first. CorrectEntryForStop marks an approach from
// which a stop earns nothing until the car has left the zone once.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/rules/zone_steps.h"

namespace game {

class CarLink;

// Speed readings at or below which the car counts as stopped, or slowed for a yield.
inline constexpr float kStoppedReading = 1.0f;
inline constexpr float kYieldReading = 20.0f;

class StopSign : public engine::Component {
 public:
  bool isStopper = false;
  bool isYieldStopSign = false;
  engine::Ref<engine::Object> myChild;  // the stopper, may be empty

  bool carStopped = false;
  engine::Ref<CarLink> playerCar;
  bool collidedWithWrongSide = false;
  bool rewarded = false;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  zone::Presence presence_;
};

class StopSign1 : public engine::Component {
 public:
  bool isStopper = false;
  bool disableAfterStop = false;
  bool instantGameOver = false;
  bool isYieldStopSign = false;
  engine::Ref<engine::Object> myChild;  // the stopper; by default the sign's first child

  bool carStopped = false;
  engine::Ref<CarLink> playerCar;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  StopSign1* stopper() const;
  zone::Presence presence_;
};

class CorrectEntryForStop : public engine::Component {
 public:
  engine::Ref<StopSign> myStop;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
