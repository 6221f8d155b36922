#pragma once
// The working traffic lights of the town: one TrafficLight per signalled junction, with the lit
// lamps of its heads as objects it switches.
#include "engine/scene/scene.h"
#include "scenes/town/town_kit.h"
#include "scenes/town/town_palette.h"

namespace scenes::town {

void addTrafficLights(engine::Scene& scene, engine::Object& parent, const TownKit& kit,
                      const Palette& palette);

}  // namespace scenes::town
