#pragma once
// Whether two vehicles' boxes on the ground meet, for the traffic tests.
#include <glm/glm.hpp>

#include <array>
#include <cmath>

#include "game/map/polyline.h"

namespace game::traffic::testing {

struct Pose {
  glm::vec2 position{0};
  float heading = 0;  // degrees
};

// Separating-axis test of two ground boxes of half extents (along, across).
inline bool overlap(const Pose& a, glm::vec2 halfA, const Pose& b, glm::vec2 halfB) {
  const std::array<glm::vec2, 2> fa{map::directionOf(a.heading),
                                    map::rightOf(map::directionOf(a.heading))};
  const std::array<glm::vec2, 2> fb{map::directionOf(b.heading),
                                    map::rightOf(map::directionOf(b.heading))};
  const glm::vec2 d = b.position - a.position;
  for (const auto& axes : {fa, fb}) {
    for (const glm::vec2& axis : axes) {
      const float ra =
          halfA.x * std::abs(glm::dot(fa[0], axis)) + halfA.y * std::abs(glm::dot(fa[1], axis));
      const float rb =
          halfB.x * std::abs(glm::dot(fb[0], axis)) + halfB.y * std::abs(glm::dot(fb[1], axis));
      if (std::abs(glm::dot(d, axis)) > ra + rb) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace game::traffic::testing
