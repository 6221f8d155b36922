#pragma once
// The dust a wheel throws up while it skids or runs on loose ground, as the car's controller
// sets it; the car's look draws it. One per wheel, made on the wheel's first ground contact.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace game {

class WheelDust : public engine::Component {
 public:
  bool on = false;
  glm::vec4 color{1.0f};
};

}  // namespace game
