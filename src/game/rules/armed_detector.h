#pragma once
// A detector that arms a turn restriction while the car comes in on the approach the rule
// forbids. The direction zones build the real one; a OneWay only reads whether it is armed.
#include "engine/scene/component.h"

namespace game {

class ArmedDetector : public engine::Component {
 public:
  bool isActive = false;
};

}  // namespace game
