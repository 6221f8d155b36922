#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// "Loading": the overlay over a level launch, a road sign with a driving tip of the mode.
void buildLoadingScene(engine::Scene& scene);

}  // namespace scenes
