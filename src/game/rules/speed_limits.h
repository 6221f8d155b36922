#pragma once
// Speed zones that judge the car by its speed while it is inside: an upper limit, a lower limit,
// a window, a day-or-night limit and a bridge limit. The once-per-pass zones latch until the car
// leaves; the day-or-night and bridge zones charge on every physics step the limit is broken.
// Speeds are the controller's reading; limits compare it times 1.3 (the HUD's mph), except the
// window, which compares it times 2.
#include <string>

#include "engine/scene/component.h"
#include "game/rules/zone_steps.h"

namespace game {

class SpeedLimits : public engine::Component {
 public:
  static constexpr int kDefaultLimit = 50;
  int speedLimit = kDefaultLimit;
  bool isSchoolSpeedLimit = false;
  bool damageReceived = false;  // this pass has been judged
  std::string reason;
  std::string schoolLimitText;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  zone::Presence presence_;
};

class MinSpeedLimit : public engine::Component {
 public:
  int speedLimit = SpeedLimits::kDefaultLimit;
  bool isDontBlockRoad = false;
  bool slowTraffic = false;
  bool damageReceived = false;
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  zone::Presence presence_;
};

class MinMaxSpeedLimit : public engine::Component {
 public:
  static constexpr float kWindowFactor = 2.0f;  // this zone reads the speed times 2
  int minSpeedLimit = 30;
  int maxSpeedLimit = 80;
  bool isDontBlockRoad = false;
  bool damageReceived = false;
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  zone::Presence presence_;
};

// An upper limit that is lower at night. It charges on every physics step above the limit.
class MultipleSpeedLimit : public engine::Component {
 public:
  int daySpeedLimit = SpeedLimits::kDefaultLimit;
  int nightSpeedLimit = 30;
  int speedLimit = SpeedLimits::kDefaultLimit;  // the one in force, fixed before the first frame
  std::string dayReason;
  std::string nightReason;
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void start() override;
  void fixedUpdate() override { step_.open(); }
  void onTriggerStay(engine::Collider& other) override;

 private:
  zone::StepGate step_;
};

// An upper limit over a bridge, charged on every physics step above it.
class BridgeSpeedLimit : public engine::Component {
 public:
  int speedLimit = SpeedLimits::kDefaultLimit;
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void fixedUpdate() override { step_.open(); }
  void onTriggerStay(engine::Collider& other) override;

 private:
  zone::StepGate step_;
};

}  // namespace game
