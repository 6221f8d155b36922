#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// "Pause": the overlay over a paused level, with its three confirmations.
void buildPauseScene(engine::Scene& scene);

}  // namespace scenes
