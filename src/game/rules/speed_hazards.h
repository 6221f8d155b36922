#pragma once
// The other speed zones: a speed camera that fines each entry above its limit, a sharp curve
// that rolls a truck over when taken too fast (the level is lost 4 s later, whatever follows),
// a slippery stretch that takes the grip away above a crawl, and the group of speed zones that
// challenge levels do without.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PhotoEnforced_Trigger : public engine::Component {
 public:
  static constexpr int kNotificationSeconds = 1;
  int allowedSpeedLimit = 0;
  std::string reason;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void ScreenshotEffect() {}
};

class TruckRollOver_Trigger : public engine::Component {
 public:
  static constexpr double kRollOverSeconds = 4.0;
  static constexpr const char* kLossScene = "GameOver";
  int allowedSpeedLimit = 0;
  bool rolling = false;  // the countdown has started; nothing stops it

  TruckRollOver_Trigger();
  void onTriggerStay(engine::Collider& other) override;
};

class SkidSign : public engine::Component {
 public:
  static constexpr int kDefaultSkidSpeed = 20;  // speed reading
  static constexpr float kGrip = 3.0f;          // the car's friction stiffness off the ice
  static constexpr float kSlipGrip = 0.5f;      // and on it, above the skid speed
  int skidSpeedLimit = kDefaultSkidSpeed;

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

class SpeedCollider : public engine::Component {
 public:
  engine::Ref<engine::Object> SpeedColliders;  // the level's speed zones, grouped

  void awake() override;
};

}  // namespace game
