#pragma once
// Bakes the ground light map (see ground_light.h) from the lamps that never move.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/frame_scene.h"
#include "engine/render/ground_light.h"

namespace engine {

// A lamp to bake, with the height of the ground it stands over.
struct GroundLamp {
  SpotItem spot;
  float groundY = 0.0f;
};

// Bakes the light of `lamps` on level ground over the rectangle from `min` to `max` (x, z), at
// `metresPerTexel`. Each texel holds the light of the lamps over the same ground as the one that
// lights it most, so a lamp on a bridge does not light the road below it.
GroundLightMap bakeGroundLight(const std::vector<GroundLamp>& lamps, const glm::vec2& min,
                               const glm::vec2& max, float metresPerTexel);

}  // namespace engine
