/*
 * Sets the run's mode and flags before launching `firstLevel`, so the level starts with them in
 * place; a refused launch is only logged.
 */
#include "game/devtools/test_scene_start.h"

#include <spdlog/spdlog.h>

#include "game/devtools/level_hops.h"
#include "game/state/zel_game_constants.h"

namespace game::devtools {

void TestSceneStart::start() {
  auto& run = ZelGameConstants::run;
  run.curMode = ZelEnums::ChapterMode::PRAVEL;
  run.isMissionMode = false;
  run.isPlayingFreeDrive = false;
  if (!launchLevel(firstLevel)) {
    spdlog::error("test scene: the level launcher is not running");
  }
}

}  // namespace game::devtools
