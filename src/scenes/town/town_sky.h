#pragma once
// The sky, haze, ambient light and sun (or moon) of each hour and weather.
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "scenes/town/town_scene.h"

namespace scenes::town {

engine::EnvironmentSettings skyOf(TimeOfDay time, Weather weather = Weather::Clear);
void addSkyAndSun(engine::Scene& scene, engine::Object& parent, TimeOfDay time,
                  Weather weather = Weather::Clear);

}  // namespace scenes::town
