#pragma once
// Zones that judge the way the car goes: a no-U-turn or wrong-way zone that warns about the lives
// left (and can end the level), a one-time warning for entering heading the wrong way, and the
// detector that arms a turn restriction while the car comes in on the approach it forbids.
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/rules/armed_detector.h"

namespace game {

class UTurn : public engine::Component {
 public:
  bool isCorrectSide = false;  // side markers only; they never act
  bool isWrongSide = false;
  bool instantDeath = false;
  std::string msg1;
  std::string msg2;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
};

class WrongSide : public engine::Component {
 public:
  static constexpr int kNotificationSeconds = 2;
  std::string msg;
  // The frame headings are read in: a car heading between 180 and 360 degrees in it is on the
  // right side. The world's own frame unless the scene turns it.
  glm::quat frame{1, 0, 0, 0};
  bool isMsgShowed = false;

  void onTriggerEnter(engine::Collider& other) override;
  // Takes one life; bound in the scenes.
  void causeDamage();
};

// Armed when the car enters it; an exit-area child disarms its parent when the car leaves it.
class TurnRestriction : public ArmedDetector {
 public:
  bool isExitArea = false;
  engine::Ref<engine::Object> oneWay;  // the turn-restriction zone to show when armed

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
