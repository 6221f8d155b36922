/*
 * Turns a level number or free-drive variant into scene loads, using the mode and season held in
 * ZelGameConstants::run. Restart, next-level and free-drive requests put the loading overlay up
 * first, then hand over to a routine that waits briefly before loading. In each routine the
 * environment load comes first because it replaces the scenes present, and the level is then added
 * to it. StartNextLevel takes its own path: it shows no overlay, addresses the level by build
 * index and can divert to scene 0 instead.
 */
#include "game/level/level_data_manager.h"

#include <spdlog/spdlog.h>

#include "engine/scene/kept_single.h"
#include "engine/scene/world.h"
#include "game/level/persistent_services.h"
#include "game/levels/level_weather.h"
#include "game/state/game_constants.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Mode = ZelGameConstants::ChapterMode;
using Season = ZelGameConstants::SeasonsMode;
using FreeDrive = ZelGameConstants::FreeDriveMode;

constexpr const char* kLoadingScene = "Loading";
constexpr const char* kDay = "roadsigns";
constexpr const char* kDusk = "roadsigns_dusk";
constexpr const char* kNight = "roadsigns_night";
constexpr int kFreeDriveDay = 1;
constexpr int kFreeDriveDusk = 2;
constexpr int kFreeDriveNight = 3;
constexpr double kStartNextDelay = 0.01;  // s

bool alwaysByDay(const std::string& number) {
  return number == "1" || number == "2" || number == "3" || number == "4";
}

}  // namespace

LevelDataManager::~LevelDataManager() {
  engine::releaseKeptSingle(*this, instance);
}

void LevelDataManager::awake() {
  engine::claimKeptSingle(*this, instance);
}

void LevelDataManager::start() {
  // Only the component that holds the instance goes on, so a duplicate does not count another
  // session.
  if (instance != this) {
    return;
  }
  ZelGameConstants::SessionCounter.add(1);
  levelsToRedirectToChapterSelect = {5, 10};
}

// Night and seasons are tested before the mission flag, so the flag matters only outside those two
// modes. In seasons mode with fog, level 7 gives "Fog_1_7"; a season other than fog gives the snow
// name.
std::string LevelDataManager::LevelSceneName(int level) {
  auto& run = ZelGameConstants::run;
  std::string prefix = "Level_1_";
  if (run.curMode == Mode::NIGHT) {
    prefix = "Night_1_";
  } else if (run.curMode == Mode::SEASONS) {
    prefix = run.curSeason == Season::FOG ? "Fog_1_" : "Snow_1_";
  } else if (run.isMissionMode) {
    prefix = "Mission_1_";
  }
  return prefix + std::to_string(level);
}

void LevelDataManager::addLoadingOverlay() {
  world().loadScene(kLoadingScene, engine::LoadMode::Additive);
}

void LevelDataManager::RestartLevel(int level) {
  addLoadingOverlay();
  spdlog::info("added loading scene");
  // Unlike LoadNextLevel, a restart also records the level and puts the game state back to play
  // before the routine starts.
  ZelGameConstants::run.DirectLevel_FromCarUnlock = std::to_string(level);
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  startRoutine(loadLevel(std::to_string(level)));
}

void LevelDataManager::LoadNextLevel(int level) {
  addLoadingOverlay();
  startRoutine(loadLevel(std::to_string(level)));
}

// The number is taken by value because the callers pass a temporary string, which is gone by the
// time the routine resumes after its wait. The mode is read after that wait too, so the mode in
// force at that moment picks the scenes.
engine::Routine LevelDataManager::loadLevel(std::string number) {
  const int coin = world().random().range(0, 2);
  co_await engine::WaitSeconds{kLaunchDelay};
  auto& run = ZelGameConstants::run;
  auto& w = world();
  if (run.curMode == Mode::SEASONS) {
    w.loadScene(kDay);
    if (run.curSeason == Season::FOG) {
      w.loadScene("Fog_1_" + number, engine::LoadMode::Additive);
    } else if (run.curSeason == Season::SNOW) {
      w.loadScene("Snow_1_" + number, engine::LoadMode::Additive);
    }
    co_return;
  }
  if (run.curMode == Mode::NIGHT) {
    w.loadScene(kNight);
    w.loadScene("Night_1_" + number, engine::LoadMode::Additive);
    co_return;
  }
  // From lesson 5 on, half the launches run at dusk; a rain level always runs in the rain.
  const std::string scene = (run.isMissionMode ? "Mission_1_" : "Level_1_") + number;
  // The || binds tighter than the ?:, so either condition alone gives day: number 3 asks for kDay
  // whatever the coin, while 7 with coin 1 asks for kDusk. townSceneFor then has the final say on
  // the environment.
  w.loadScene(levels::townSceneFor(scene, alwaysByDay(number) || coin == 0 ? kDay : kDusk));
  w.loadScene(scene, engine::LoadMode::Additive);
}

void LevelDataManager::RestartFreeDrive() {
  const int variant = FreeDriveRestartNumber ? FreeDriveRestartNumber() : 0;
  // Unknown variants leave before the overlay is added, since no routine would follow to load
  // anything over it.
  if (variant != kFreeDriveDay && variant != kFreeDriveDusk && variant != kFreeDriveNight) {
    return;
  }
  addLoadingOverlay();
  startRoutine(freeDrive(variant));
}

engine::Routine LevelDataManager::freeDrive(int variant) {
  auto& run = ZelGameConstants::run;
  const char* environment = kDay;
  run.CurFreeDriveMode = FreeDrive::DAY;
  if (variant == kFreeDriveDusk) {
    run.CurFreeDriveMode = FreeDrive::DUSK;
    environment = kDusk;
  } else if (variant == kFreeDriveNight) {
    run.CurFreeDriveMode = FreeDrive::NIGHT;
    environment = kNight;
  }
  co_await engine::WaitSeconds{kLaunchDelay};
  world().loadScene(environment);
  world().loadScene("StarSpawn", engine::LoadMode::Additive);
  world().loadScene("Level_free", engine::LoadMode::Additive);
}

void LevelDataManager::StartNextLevel(int level) {
  for (int redirect : levelsToRedirectToChapterSelect) {
    if (level == redirect) {
      // The target screen is recorded before scene 0 loads; with the initial list, levels 5 and 10
      // end here.
      if (GameConstants::run.constants != nullptr) {
        GameConstants::run.constants->currentScene = GameConstants::Scenes::MODE_SELECT;
      }
      world().loadScene(0);
      return;
    }
  }
  const bool night = ZelGameConstants::run.curMode == Mode::NIGHT;
  const char* environment = night ? kNight : (world().random().range(0, 2) == 0 ? kDusk : kDay);
  // The lambda captures nothing and takes all it needs as parameters: those live in the
  // coroutine's frame, whereas captures would die with the closure when this function returns,
  // before the wait is over.
  auto later = [](LevelDataManager& self, std::string env, int build) -> engine::Routine {
    co_await engine::WaitSeconds{kStartNextDelay};
    self.world().loadScene(env);
    self.world().loadScene(build, engine::LoadMode::Additive);
  };
  startRoutine(later(*this, environment, level));
}

}  // namespace game
