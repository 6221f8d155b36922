#pragma once
// The sky, haze, ambient light and sun (or moon) of each hour.
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "scenes/town/town_scene.h"

namespace scenes::town {

engine::EnvironmentSettings skyOf(TimeOfDay time);
void addSkyAndSun(engine::Scene& scene, engine::Object& parent, TimeOfDay time);

}  // namespace scenes::town
