// Registering and building the level scenes from their files.
#include "scenes/levels/level_scenes.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "game/garage/all_cars_container.h"
#include "game/level/game_manager.h"
#include "game/levels/current_level.h"
#include "game/levels/level_loader.h"
#include "game/levels/level_weather.h"
#include "scenes/assets.h"
#include "scenes/hud/hud_scene.h"
#include "scenes/levels/level_build.h"
#include "scenes/levels/level_props.h"
#include "scenes/sound/sound_wiring.h"
#include "scenes/traffic/traffic_scene.h"

namespace scenes {

namespace {

using game::levels::LevelLayout;

constexpr const char* kFirstLessonPrefix = "Level_1_";

// Copies the level file's settings into the manager. The time limit is written only for a positive
// timer: with timerSeconds at 0, hasTimer is false and maxTimeInSeconds keeps the value the
// manager already had.
void configureManager(game::GameManager& gm, const LevelLayout& layout) {
  const auto& file = layout.file;
  gm.thisLevelNumber = file.number;
  gm.nextLevelNumber = file.next;
  gm.totalNoOfRules = file.totalNoOfRules();
  gm.hasTimer = file.timerSeconds > 0;
  gm.isTimetrial = file.timeTrial;
  if (gm.hasTimer) {
    gm.maxTimeInSeconds = file.timerSeconds;
  }
  gm.startupText = file.startup.pick();
  gm.hasInstructor = file.instructor;
  // Both parts must match, since other series have a number 1 too: Mission_1_1 fails on its prefix
  // and Level_1_2 on its number.
  gm.isFirstLevel = file.prefix == kFirstLessonPrefix && file.number == 1;
  gm.isRaining = file.rain;
}

// Makes the container with its single slot, which takes the layout's start position and heading.
// The manager stores a plain pointer to the container, so the container must exist for as long as
// the manager uses it.
void buildCarSlot(engine::Scene& scene, const LevelLayout& layout, game::GameManager& gm) {
  engine::Object& container = scene.create("AllCarsContainer");
  engine::Object& slot = scene.create("Slot_1", &container);
  container.add<game::AllCarsContainer>().allCars = {&slot};
  slot.setPosition(layout.start);
  slot.setEulerAngles({0, layout.startHeading, 0});
  gm.carsContainer = &container;
}

}  // namespace

void buildLevelScene(engine::Scene& scene, const std::filesystem::path& assetRoot,
                     const std::string& name) {
  const auto file = assetRoot / game::levels::kLevelFolder / (name + ".json");
  // Loading comes before the first create call, so a LevelError thrown here leaves `scene`
  // untouched.
  LevelLayout layout = game::levels::loadLevel(file, game::levels::townMap(assetRoot));
  engine::Object& holder = scene.create("Game Manager");
  sound::addLevelMusic(holder);
  // The manager has to exist before the car slot, the spots and the arrow, because each of those
  // steps stores something in it.
  auto& gm = holder.add<game::GameManager>();
  configureManager(gm, layout);
  buildCarSlot(scene, layout, gm);
  levels::buildCamera(scene);
  levels::buildGuides(scene);
  levels::buildSpots(scene, layout, gm);
  gm.arrow = &levels::addGuidanceArrow(scene);
  levels::buildZones(scene, layout, assetRoot);
  traffic::buildTraffic(scene, game::levels::townMap(assetRoot));
  buildHudScene(scene, HudKind::LevelStart);
  levels::buildPages(scene, layout);
  // This comes last because the move gives up `layout`, which the builders above still read.
  game::levels::setCurrentLevel(std::move(layout));
}

void registerLevelScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot) {
  const auto& map = game::levels::townMap(assetRoot);
  for (const auto& file : game::levels::levelFiles(assetRoot / game::levels::kLevelFolder)) {
    try {
      // Checked once here, so that a broken file is reported at start and never half-built.
      if (game::levels::loadLevel(file, map).file.rain) {
        // The mark uses the file's stem, the same name the scene is registered under below.
        game::levels::markRainLevel(file.stem().string());
      }
    } catch (const game::levels::LevelError& error) {
      spdlog::error("level refused: {}", error.what());
      continue;
    }
    const std::string name = file.stem().string();
    // The path and name are captured by value, because the builder runs later, when this loop's
    // variables are gone. It keeps no layout: the file is read again whenever the scene is built.
    registry.add(
        name, [assetRoot, name](engine::Scene& scene) { buildLevelScene(scene, assetRoot, name); });
  }
}

void registerLevelScenes(engine::SceneRegistry& registry) {
  registerLevelScenes(registry, assets().root);
}

}  // namespace scenes
