#pragma once
// Registers the menus and result screens by their scene names.
#include "engine/scene/scene.h"

namespace scenes {

void registerMenuScenes(engine::SceneRegistry& registry);

}  // namespace scenes
