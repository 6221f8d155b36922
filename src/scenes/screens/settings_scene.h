#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// "Settings": the overlay with its controls, tutorials and instructor tabs.
void buildSettingsScene(engine::Scene& scene);

}  // namespace scenes
