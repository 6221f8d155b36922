#include "driver/challenges.h"

#include <algorithm>

#include "game/level/game_manager.h"
#include "game/levels/level_layout.h"
#include "game/rules/main_parker.h"
#include "level_view.h"

namespace probe {

namespace {

constexpr float kHalfWheelbase = 1.35f;       // m from the body's centre to the front axle
constexpr float kHandOverHoldSeconds = 0.5f;  // at rest at a station before looking for the count

// True once spot `index` of the running level has been counted: the level retires a spot it
// has taken.
bool spotCounted(size_t index) {
  const game::GameManager* manager = levelManager();
  return manager != nullptr && index < manager->allParkings.size() && manager->allParkings[index] &&
         !manager->allParkings[index]->enabled();
}

bool handsOver(const game::levels::LevelLayout& layout) {
  return std::any_of(layout.zones.begin(), layout.zones.end(), [](const auto& zone) {
    return zone.line.zone == "relay_car" || zone.line.zone == "parking_car";
  });
}

}  // namespace

LevelPlan forHandOvers(LevelPlan plan, const game::levels::LevelLayout& layout) {
  if (!handsOver(layout) || layout.spots.empty()) {
    return plan;
  }
  // The last spot ends the level and is planned as any level's; those before it hand over.
  for (size_t i = 0; i + 1 < layout.spots.size(); ++i) {
    const glm::vec3& at = layout.spots[i].position;
    const float along = metresAlong(plan.path.points, {at.x, at.z});
    plan.path.stops.push_back({along + kHalfWheelbase, kHandOverHoldSeconds,
                               [i](float, float) { return spotCounted(i); }});
  }
  std::sort(plan.path.stops.begin(), plan.path.stops.end(),
            [](const StopPoint& a, const StopPoint& b) { return a.atMetres < b.atMetres; });
  return plan;
}

}  // namespace probe
