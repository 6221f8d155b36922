#pragma once
// The crossroads blinker check. BlinkerReward is the crossroads zone: it notes the car inside and
// which blinker it last showed there. Each side of the crossroads carries a TurnSubColliders:
// entered while the crossroads is empty, it marks the side the car came in by; entered from
// inside, the car is leaving by it, and a turn with the matching blinker pays a reward.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class VehicleControl;

class BlinkerReward : public engine::Component {
 public:
  static constexpr const char* kTutorialKey = "blinkerTutorialComplete";
  static bool blinkerTutorialComplete();
  static void setBlinkerTutorialComplete(bool done);

  engine::Ref<VehicleControl> myCar;
  bool isActive = false;
  bool leftBlinkerStarted = false;
  bool rightBlinkerStarted = false;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

class TurnSubColliders : public engine::Component {
 public:
  engine::Ref<TurnSubColliders> leftSide;
  engine::Ref<TurnSubColliders> rightSide;
  engine::Ref<TurnSubColliders> straightSide;
  bool enterFromThisSide = false;  // the car came into the crossroads by this side

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<BlinkerReward> rewardCol_;
};

}  // namespace game
