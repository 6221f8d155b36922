#pragma once
// The level scenes, each built from its file in assets/levels/: "Level_1_N", "Mission_1_N",
// "Night_1_N", "Fog_1_N" and "Snow_1_N". A scene holds the level manager and its settings, the
// car's spawn slot, the spots with their bay markers and the guidance arrow, the rule zones with
// their signs and paint, and the pages before the level. The town itself is the environment
// scene the level is added to.
#include <filesystem>
#include <string>

#include "engine/scene/scene.h"

namespace scenes {

// Registers a scene for every level file found under `assetRoot`/levels. A file that is refused
// is logged with its reason and its scene is not registered.
void registerLevelScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot);
// Same, for the assets of this run.
void registerLevelScenes(engine::SceneRegistry& registry);

// Builds the level scene `name` from its file into `scene`.
void buildLevelScene(engine::Scene& scene, const std::filesystem::path& assetRoot,
                     const std::string& name);

}  // namespace scenes
