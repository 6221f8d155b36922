/*
 * Answers geometric questions about rectangles lying on the ground plane, each given by a centre,
 * a unit direction and two half extents; heights play no part in the tests.
 */
#include <algorithm>
#include <cmath>

#include "game/map/map_types.h"

namespace game::map {

// Goes round the outline in order: back left, front left, front right, back right, seen facing
// `along`.
std::vector<glm::vec2> Rect::corners() const {
  const glm::vec2 c = ground(centre);
  const glm::vec2 l = along * halfLength;
  const glm::vec2 w = rightOf(along) * halfWidth;
  return {c - l - w, c + l - w, c + l + w, c - l + w};
}

// The border counts as inside.
bool Rect::contains(const glm::vec2& p) const {
  const glm::vec2 d = p - ground(centre);
  return std::abs(glm::dot(d, along)) <= halfLength &&
         std::abs(glm::dot(d, rightOf(along))) <= halfWidth;
}

bool Rect::overlaps(const Rect& other, float tolerance) const {
  // Separating axes: the two rectangles' own axes.
  const glm::vec2 d = ground(other.centre) - ground(centre);
  for (const glm::vec2 axis : {along, rightOf(along), other.along, rightOf(other.along)}) {
    const float reachA = halfLength * std::abs(glm::dot(along, axis)) +
                         halfWidth * std::abs(glm::dot(rightOf(along), axis));
    const float reachB = other.halfLength * std::abs(glm::dot(other.along, axis)) +
                         other.halfWidth * std::abs(glm::dot(rightOf(other.along), axis));
    // Rectangles sunk into each other by no more than `tolerance` count as apart: with reaches of
    // 1 and 1 and a tolerance of 0.1, centres 1.95 apart give 1.95 >= 1.9.
    if (std::abs(glm::dot(d, axis)) >= reachA + reachB - tolerance) {
      return false;
    }
  }
  return true;
}

glm::vec3 Bay::mouth() const {
  const glm::vec2 m = ground(area.centre) - area.along * area.halfLength;
  return {m.x, area.centre.y, m.y};
}

}  // namespace game::map
