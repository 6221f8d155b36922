/*
 * Fills the scene registry with pairs of a scene name and the function that builds that scene. The
 * builders are passed as functions and not called here. The names are plain strings, so a renamed
 * scene has to change here and wherever it is asked for.
 */
#include "scenes/screens/menu_scenes.h"

#include "scenes/screens/chapter_select_scene.h"
#include "scenes/screens/legacy_scenes.h"
#include "scenes/screens/level_select_scene.h"
#include "scenes/screens/loading_scene_build.h"
#include "scenes/screens/pause_scene.h"
#include "scenes/screens/result_scenes.h"
#include "scenes/screens/settings_scene.h"

namespace scenes {

void registerMenuScenes(engine::SceneRegistry& registry) {
  registry.add("ChapterSelect", buildChapterSelectScene);
  registry.add("LevelSelect", buildLevelSelectScene);
  registry.add("LevelSelect_missions", buildMissionsLevelSelectScene);
  registry.add("LevelSelect_night", buildNightLevelSelectScene);
  registry.add("LevelSelect_fog", buildFogLevelSelectScene);
  registry.add("LevelSelect_snow", buildSnowLevelSelectScene);
  registry.add("LevelSelect_Seasons", buildSeasonsSelectScene);
  registry.add("LevelSelect_FreeMode", buildFreeModeSelectScene);
  // Loading and Pause are overlays whose canvases use orders 100 and 50, so the loading overlay
  // stays above a pause screen that is still up.
  registry.add("Loading", buildLoadingScene);
  registry.add("Pause", buildPauseScene);
  registry.add("Settings", buildSettingsScene);
  registry.add("InterimScreen", buildInterimScreenScene);
  registry.add("GameOver", buildGameOverScene);
  // The older screens.
  registry.add("Introduction", buildIntroductionScene);
  registry.add("Chapters", buildChaptersScene);
  registry.add("GamePlay", buildGamePlayScene);
  registry.add("LevelEnd", buildLevelEndScene);
}

}  // namespace scenes
