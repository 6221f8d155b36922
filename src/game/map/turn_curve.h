#pragma once
// The path a car follows between two lane ends: straight toward the point where the two lanes'
// lines cross, a circular arc tangent to both (as wide as the lane ends allow, or at most
// `maxRadius`), then straight on. Nearly straight or reversing moves (through a staggered
// crossroads, a U-turn) use a cubic curve instead.
#include <cmath>

#include <glm/glm.hpp>

#include "game/map/polyline.h"

namespace game::map {

// Points at most `step` metres apart from `from` (heading `fromDir`) to `to` (heading `toDir`).
Polyline turnCurve(const glm::vec3& from, const glm::vec2& fromDir, const glm::vec3& to,
                   const glm::vec2& toDir, float step, float maxRadius = INFINITY);

// A sideways shift over a stretch: 0 at t <= 0, 1 at t >= 1, with zero slope at both ends.
float smoothShift(float t);

}  // namespace game::map
