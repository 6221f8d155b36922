#pragma once
// A sign zone that must not be entered: a one-way street against its flow, a turn or U-turn that
// is not allowed, a lane the car may not use, rail tracks. The first entry costs a road-sign
// penalty with the reason its flags choose (a turn restriction charges on every armed entry).
// A child OneWay marked isTrigger covers the lawful approach: while the car is in it, entering
// the zone is no fault.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/rules/zone_steps.h"

namespace game {

class ArmedDetector;

class OneWay : public engine::Component {
 public:
  // Settings made in the level scene.
  bool isTrigger = false;  // this is the lawful-approach marker of the parent zone
  bool instantGameOver = false;
  bool isTurnRestriction = false;
  bool isCentralLane = false;
  bool isDoNotPass = false;
  bool isNoUTurn = false;
  bool isTurnOnlyLane = false;
  bool isCenterOnlyLane = false;
  bool keepRight = false;
  bool isStopSign = false;
  bool isNoLeftTurnAcrossTracks = false;
  bool isDontDriveonTracks = false;
  engine::Ref<ArmedDetector> myTurnDetector;

  // Run-time state.
  bool isTriggered = false;  // a lawful approach is in progress
  bool rewarded = false;     // has charged once (never cleared)
  zone::NightHintTexts hints;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void Damage();

  // The reason the flags choose, in the player's language.
  std::string Reason() const;
  // True when the reason is the catch-all "Road Sign not followed!".
  bool usesGeneralReason() const;

 private:
  OneWay* parentZone() const;
};

}  // namespace game
