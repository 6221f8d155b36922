#pragma once
// The test scenes of the developer tools, registered in development builds only. Each holds
// one tool and opens the first lesson for it: "CarFallTest" (key T spawns every catalogue car
// in turn) and "CarLevelTestAuto" (checks the spots of every level by itself).
#include "engine/scene/scene.h"

namespace scenes::devtools {

void registerDevtoolScenes(engine::SceneRegistry& registry);

}  // namespace scenes::devtools
