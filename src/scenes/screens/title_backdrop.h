#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// The living street behind the title: sky, sun, a few buildings, a parked car and a camera that
// glides past them.
void buildTitleBackdrop(engine::Scene& scene);

}  // namespace scenes
