#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// "ChapterSelect": the home screen with the illustrated mode cards, paged, and their unlock
// pop-ups.
void buildChapterSelectScene(engine::Scene& scene);

}  // namespace scenes
