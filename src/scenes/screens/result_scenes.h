#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// "InterimScreen": the win screen with its stars, coin counter, XP panel and celebration.
void buildInterimScreenScene(engine::Scene& scene);
// "GameOver": the end screen of every level, won or lost.
void buildGameOverScene(engine::Scene& scene);

}  // namespace scenes
