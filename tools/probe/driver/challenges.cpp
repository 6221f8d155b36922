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

bool hasZone(const game::levels::LevelLayout& layout, std::initializer_list<const char*> kinds) {
  return std::any_of(layout.zones.begin(), layout.zones.end(), [&](const auto& zone) {
    return std::any_of(kinds.begin(), kinds.end(),
                       [&](const char* kind) { return zone.line.zone == kind; });
  });
}

}  // namespace

LevelPlan forHandOvers(LevelPlan plan, const game::levels::LevelLayout& layout) {
  if (!hasZone(layout, {"relay_car", "parking_car"}) || layout.spots.empty()) {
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

LevelPlan forRivals(LevelPlan plan, const game::levels::LevelLayout& layout) {
  if (!hasZone(layout, {"rival_car"})) {
    return plan;
  }
  // A race is driven at the limits, not at the easy pace of a lesson: wherever the level sets a
  // limit the driver keeps just under it, and elsewhere it goes as fast as the fastest of them.
  for (const SpeedLimit& limit : plan.path.limits) {
    plan.path.cruise = std::max(plan.path.cruise, limit.metresPerSecond);
  }
  return plan;
}

}  // namespace probe
