#pragma once
// The town the levels are driven in, built from the one map model: roads, kerbs and paint,
// buildings, street furniture, signs, traffic lights, the horizon, the sky and the light of the
// hour. A level scene is added on top of it.
#include <filesystem>

#include "engine/scene/scene.h"

namespace scenes::town {

enum class TimeOfDay { Day, Dusk, Night };

// The environment scenes the level launcher loads alone, by the hour they show.
inline constexpr const char* kDayScene = "roadsigns";
inline constexpr const char* kDuskScene = "roadsigns_dusk";
inline constexpr const char* kNightScene = "roadsigns_night";

// Builds the town into `scene`. The meshes and colliders are made once per run from
// `assetRoot`/town/map.json and shared by every later build, so a level loads fast.
void buildTownScene(engine::Scene& scene, TimeOfDay time, const std::filesystem::path& assetRoot);

// Registers the three environment scenes under their names.
void registerTownScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot);

}  // namespace scenes::town
