#pragma once
#include "engine/scene/scene.h"

namespace scenes {

// The level lists: one row of level buttons 90 units apart in a scrolling road.
void buildLevelSelectScene(engine::Scene& scene);          // "LevelSelect": the lessons
void buildMissionsLevelSelectScene(engine::Scene& scene);  // "LevelSelect_missions"
void buildNightLevelSelectScene(engine::Scene& scene);     // "LevelSelect_night"
void buildFogLevelSelectScene(engine::Scene& scene);       // "LevelSelect_fog"
void buildSnowLevelSelectScene(engine::Scene& scene);      // "LevelSelect_snow"
// The choosers: "LevelSelect_Seasons" (fog or snow, each with its coin unlock) and
// "LevelSelect_FreeMode" (day, dusk or night).
void buildSeasonsSelectScene(engine::Scene& scene);
void buildFreeModeSelectScene(engine::Scene& scene);

// Levels in each fog and snow list.
inline constexpr int kSeasonLevels = 10;

}  // namespace scenes
