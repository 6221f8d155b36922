#pragma once
// The street lamps' light: each a warm cone down onto the road. Their light on the ground is
// baked once per town into a map, which the roads, pavements and lawns read; walls, cars and
// people are lit by the lamps near the viewer as they pass.
#include "engine/render/ground_light.h"
#include "engine/render/light.h"
#include "scenes/town/town_kit.h"

namespace scenes::town {

// Gives `light` the street lamps' colour, strength, reach and cone.
void shapeStreetLamp(engine::Light& light);

// The light of every street lamp of `kit` on the ground under it, made on first use.
const engine::GroundLightMap& streetLightMap(const TownKit& kit);

}  // namespace scenes::town
