#pragma once
// Where a road user that a level line places goes: the outer lane of the judged direction, the
// pavement beside it, the cycling line near its kerb, or a walk across the road. Each path runs
// the way the judged traffic travels, between the line's two distances along the road. Lane paths
// keep to the piece of road where the stretch begins; the cycling line and the pavement run on
// over the junctions to the stretch's end.
#include <glm/glm.hpp>

#include "game/levels/level_file.h"
#include "game/map/map_model.h"
#include "game/map/polyline.h"

namespace game::traffic {

inline constexpr float kPathStep = 2.0f;       // m between the points of a walking path
inline constexpr float kCycleFromEdge = 0.9f;  // m a cyclist keeps from the lane's outer edge
inline constexpr float kCrossingAhead = 9.0f;  // m past the line where a crossing is walked
inline constexpr float kKerbSetBack = 0.8f;    // m from the kerb a crossing walker waits

map::Polyline lanePath(const map::MapModel& map, const levels::RuleLine& line);
// The lane next to the outer one, inward (the outer lane itself where the road has one lane that
// way): where a car runs beside the traffic of the outer lane.
map::Polyline besideLanePath(const map::MapModel& map, const levels::RuleLine& line);
map::Polyline cyclePath(const map::MapModel& map, const levels::RuleLine& line);
map::Polyline pavementPath(const map::MapModel& map, const levels::RuleLine& line);
// The pavement path and back again, ending where it began, so a loop never jumps.
map::Polyline thereAndBack(const map::Polyline& path);

struct CrossingWalk {
  glm::vec3 from{0};        // on the pavement at the kerb right of the judged traffic
  glm::vec3 to{0};          // on the far side
  float heading = 0;        // the way the walker faces
  float travelHeading = 0;  // the way the judged traffic runs
};
CrossingWalk crossingWalk(const map::MapModel& map, const levels::RuleLine& line);

}  // namespace game::traffic
