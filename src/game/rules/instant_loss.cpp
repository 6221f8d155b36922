/*
 * Ends the level when the count of broken zone rules rises while the car is inside one of the
 * volumes. Each frame compares the shared count with the last one seen.
 */
#include "game/rules/instant_loss.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"

namespace game {

namespace {
// Rules counted by zones only: a belt left open is no reason to end the level here.
int rulesCounted() {
  return zone::zoneCounts();
}
}  // namespace

// Measures the point along the box's own axes: heading 0 runs along +z, heading 90 along +x. Width
// and length are centred on the base, height starts at it, so a box 6 wide and 3 high with margin
// 4 reaches 7 to each side and from -4 to 7 in height.
bool InstantLoss::inside(const Box& box, const glm::vec3& point, float margin) {
  const float yaw = glm::radians(box.headingDegrees);
  const glm::vec2 along{std::sin(yaw), std::cos(yaw)};
  const glm::vec2 across{along.y, -along.x};
  const glm::vec2 offset{point.x - box.base.x, point.z - box.base.z};
  const float up = point.y - box.base.y;
  return std::fabs(glm::dot(offset, across)) <= box.size.x / 2 + margin &&
         std::fabs(glm::dot(offset, along)) <= box.size.z / 2 + margin && up >= -margin &&
         up <= box.size.y + margin;
}

void InstantLoss::start() {
  counted_ = rulesCounted();
}

bool InstantLoss::carInside() const {
  const GameManager* gm = zone::manager();
  if (gm == nullptr || !gm->myCarRigidbody) {
    return false;
  }
  const glm::vec3 car = gm->myCarRigidbody->object().position();
  for (const Box& box : volumes) {
    if (inside(box, car, kMargin)) {
      return true;
    }
  }
  return false;
}

void InstantLoss::update() {
  const int counted = rulesCounted();
  if (counted > counted_ && carInside()) {
    zone::LoseAllLives();
    zone::Redraw();
    zone::LoseCheck();
  }
  // Updated even with the car outside, so a rule counted elsewhere cannot end the level on a later
  // entry.
  counted_ = counted;
}

}  // namespace game
