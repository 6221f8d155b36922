#include "scenes/scene_catalogue.h"

#include "scenes/assets.h"
#include "scenes/boot/boot_scene.h"
#ifdef KB_DEV_BUILD
#include "scenes/devtools/devtool_scenes.h"
#endif
#include "scenes/garage/garage_scenes.h"
#include "scenes/hud/hud_scene.h"
#include "scenes/levels/level_scenes.h"
#include "scenes/screens/intro_scene.h"
#include "scenes/screens/menu_scenes.h"
#include "scenes/tasks/free_drive_scenes.h"
#include "scenes/tasks/task_kinds.h"
#include "scenes/town/town_scene.h"
#include "scenes/traffic/road_user_kinds.h"

namespace scenes {

namespace {
Assets current;
}

const Assets& assets() {
  return current;
}

void registerScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot) {
  current.root = assetRoot;
  registry.add("Boot", [](engine::Scene& scene) { buildBootScene(scene, assets()); });
  registry.add("Main", [](engine::Scene& scene) { buildMainScene(scene, assets()); });
  registry.add("Intro", [](engine::Scene& scene) { buildIntroScene(scene); });
  registry.add("HUD", [](engine::Scene& scene) { buildHudScene(scene, HudKind::Lesson); });
  registry.add("HUD free", [](engine::Scene& scene) { buildHudScene(scene, HudKind::Free); });

  // Menus and result screens: home, level lists and choosers, loading, pause, settings, win
  // and end screens.
  registerMenuScenes(registry);
  garage::registerGarageScenes(registry);
  // The town by the hour, and every level file's scene on top of it.
  town::registerTownScenes(registry, assetRoot);
  tasks::registerTaskKinds();
  traffic::registerRoadUserKinds();
  registerLevelScenes(registry, assetRoot);
  tasks::registerFreeDriveScenes(registry, assetRoot);
#ifdef KB_DEV_BUILD
  devtools::registerDevtoolScenes(registry);  // test scenes, never reached from the menus
#endif
}

}  // namespace scenes
