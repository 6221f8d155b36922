#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// "Intro": the title over a slow camera drive past the town, and the instructor choice.
void buildIntroScene(engine::Scene& scene);

}  // namespace scenes
