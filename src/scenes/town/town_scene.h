#pragma once
// The town the levels are driven in, built from the one map model: roads, kerbs and paint,
// buildings, street furniture, signs, traffic lights, the horizon, the sky and the light of the
// hour. A level scene is added on top of it.
#include <filesystem>

#include "engine/scene/scene.h"

namespace scenes::town {

enum class TimeOfDay { Day, Dusk, Night };
// What falls from the sky or hangs in the air. Snow also whitens the ground and the roofs.
enum class Weather { Clear, Fog, Snow, Rain };

// The environment scenes the level launcher loads alone, by the hour they show.
inline constexpr const char* kDayScene = "roadsigns";
inline constexpr const char* kDuskScene = "roadsigns_dusk";
inline constexpr const char* kNightScene = "roadsigns_night";
// The day town under weather, for the fog and snow seasons and rain levels.
inline constexpr const char* kFogScene = "roadsigns_fog";
inline constexpr const char* kSnowScene = "roadsigns_snow";
inline constexpr const char* kRainScene = "roadsigns_rain";

// The environment scene that shows `weather` by day (Clear: the plain day town).
const char* weatherSceneName(Weather weather);

// Builds the town into `scene`. The meshes and colliders are made once per run from
// `assetRoot`/town/map.json and shared by every later build, so a level loads fast.
void buildTownScene(engine::Scene& scene, TimeOfDay time, const std::filesystem::path& assetRoot,
                    Weather weather = Weather::Clear);

// Registers the environment scenes (three hours and three weathers) under their names.
void registerTownScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot);

}  // namespace scenes::town
