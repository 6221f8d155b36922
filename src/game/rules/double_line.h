#pragma once
// A line the car must not cross: a double centre line, a solid lane line, the shoulder's edge or
// a road divider. The first crossing costs a road-sign penalty; then the zone hides itself.
#include <string>

#include "engine/scene/component.h"
#include "game/rules/zone_steps.h"

namespace game {

class DoubleLine : public engine::Component {
 public:
  // The lessons whose divider signs give the divider reason.
  static constexpr int kDividerLevel2 = 74;
  static constexpr int kDividerLevelA = 94;
  static constexpr int kDividerLevelB = 98;

  // Settings made in the level scene.
  bool isStayInLane = false;
  bool isDontDriveOnShoulder = false;
  bool isDividerSign = false;
  bool isDividerSign2 = false;

  // Run-time state.
  bool damageDone = false;
  int damageCoolDown = 2;  // kept for scenes that animate a reset; no step reads it
  std::string reason;
  std::string stayInLaneText;
  std::string donotDriveOnShoulderText;
  std::string laneDividerReason;
  zone::NightHintTexts hints;

  DoubleLine();
  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void ResetDamage() { damageDone = false; }

 private:
  const std::string& chooseReason(int level) const;
};

}  // namespace game
