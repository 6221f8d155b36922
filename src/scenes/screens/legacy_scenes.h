#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// The older screens, kept as scenes that carry their components; the shipped flow from the
// title does not pass through them.
void buildIntroductionScene(engine::Scene& scene);  // "Introduction": the splash
void buildChaptersScene(engine::Scene& scene);      // "Chapters": the first chapter menu
void buildGamePlayScene(engine::Scene& scene);      // "GamePlay": its pause controller
void buildLevelEndScene(engine::Scene& scene);      // "LevelEnd": the end panel of a level

// Level buttons on each page of the older paged panel.
inline constexpr int kLegacyButtonsPerPage = 10;
inline constexpr int kLegacyPages = 2;

}  // namespace scenes
