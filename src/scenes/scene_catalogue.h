#pragma once
// Every scene of the game, registered by name. Build numbers follow the order of registration.
#include <filesystem>

#include "engine/scene/scene.h"

namespace scenes {

// The scene that a run starts with: the boot panel.
inline constexpr const char* kFirstScene = "Boot";

void registerScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot);

}  // namespace scenes
