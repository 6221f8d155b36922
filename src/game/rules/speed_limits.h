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

// What the once-per-pass zones share: the pass starts when the car's first collider comes in and
// ends when its last one leaves, and `damageReceived` holds from the judgement to the pass's end.
class LatchedSpeedZone : public engine::Component {
 public:
  bool damageReceived = false;  // this pass has been judged

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 protected:
  // True when this pass may still be judged: the player's car, in a level, not judged yet.
  bool judgeable(const engine::Collider& other) const;
  // The lower-limit and window zones' judgement: charge, latch, redraw, hints and lose check.
  void judgeBelowOrOutside(const std::string& text, const zone::NightHintTexts& hints);

 private:
  zone::Presence presence_;
};

class SpeedLimits : public LatchedSpeedZone {
 public:
  static constexpr int kDefaultLimit = 50;
  int speedLimit = kDefaultLimit;
  bool isSchoolSpeedLimit = false;
  std::string reason;
  std::string schoolLimitText;

  void awake() override;
  void onTriggerStay(engine::Collider& other) override;
};

class MinSpeedLimit : public LatchedSpeedZone {
 public:
  int speedLimit = SpeedLimits::kDefaultLimit;
  bool isDontBlockRoad = false;
  bool slowTraffic = false;
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void onTriggerStay(engine::Collider& other) override;
};

class MinMaxSpeedLimit : public LatchedSpeedZone {
 public:
  static constexpr float kWindowFactor = 2.0f;  // this zone reads the speed times 2
  int minSpeedLimit = 30;
  int maxSpeedLimit = 80;
  bool isDontBlockRoad = false;
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void onTriggerStay(engine::Collider& other) override;
};

// An upper limit charged on every physics step the car is above it, once a step however many of
// the car's colliders are inside.
class SteppedSpeedZone : public engine::Component {
 public:
  int speedLimit = SpeedLimits::kDefaultLimit;  // the one in force
  std::string reason;
  zone::NightHintTexts hints;

  void fixedUpdate() override { step_.open(); }
  void onTriggerStay(engine::Collider& other) override;

 private:
  zone::StepGate step_;
};

// An upper limit that is lower at night, fixed before the first frame.
class MultipleSpeedLimit : public SteppedSpeedZone {
 public:
  int daySpeedLimit = SpeedLimits::kDefaultLimit;
  int nightSpeedLimit = 30;
  std::string dayReason;
  std::string nightReason;

  void awake() override;
  void start() override;
};

// An upper limit over a bridge.
class BridgeSpeedLimit : public SteppedSpeedZone {
 public:
  void awake() override;
};

}  // namespace game
