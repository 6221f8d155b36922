#pragma once
// Free drive: "Level_free" (the whole town to roam, with its traffic and star zones on every
// lane) and "StarSpawn" (the spawner that rides with the car, its stars and the coin read-out).
#include <filesystem>

#include "engine/scene/scene.h"

namespace scenes::tasks {

inline constexpr const char* kFreeDriveScene = "Level_free";
inline constexpr const char* kStarSpawnScene = "StarSpawn";

void registerFreeDriveScenes(engine::SceneRegistry& registry,
                             const std::filesystem::path& assetRoot);

}  // namespace scenes::tasks
