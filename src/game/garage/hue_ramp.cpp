/*
 * Tests the ranges in rising order, each relying on the returns before it; 1.25 gives (0, 0.75,
 * 0.25).
 */
#include "game/garage/hue_ramp.h"

namespace game {

std::optional<glm::vec3> HueRamp(float v) {
  if (v < 0) {
    return std::nullopt;
  }
  if (v <= 1) {
    return glm::vec3(1 - v, v, 0);
  }
  if (v <= 2) {
    return glm::vec3(0, 2 - v, v - 1);
  }
  if (v <= 3) {
    return glm::vec3(v - 2, 0, 3 - v);
  }
  if (v <= 4) {
    return glm::vec3(4 - v, 0, 0);
  }
  return glm::vec3(v - 4, v - 4, v - 4);
}

}  // namespace game
