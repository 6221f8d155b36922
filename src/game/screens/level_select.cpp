/*
 * Drives the level lists and the free-drive chooser, from a button's text argument to the scenes
 * that get loaded. StartLevel() and OpenFreeDrive() check the request, add the loading overlay,
 * then hand over to a routine that waits kLaunchDelay and loads an environment with the level
 * added on top. The mode and season in ZelGameConstants::run decide how names are parsed and which
 * environment is used, so they must be set before a level is tapped. The remaining buttons record
 * where the player goes in the run state and then load that screen.
 */
#include "game/screens/level_select.h"

#include <charconv>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/level/level_data_manager.h"
#include "game/levels/level_weather.h"
#include "game/screens/actions.h"
#include "game/screens/grace_message.h"
#include "game/screens/mode_unlock_popups.h"
#include "game/screens/screen_settings.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
using Season = ZelGameConstants::SeasonsMode;
using FreeDrive = ZelGameConstants::FreeDriveMode;

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  return text;
}

// Removes each occurrence of piece, then the spaces at both ends. The search restarts from the
// front after an erase, so a match formed by joining the two halves goes too. The piece must not
// be empty: find() would keep matching at 0 and the loop would not end.
std::string removeAll(std::string_view text, std::string_view piece) {
  std::string out(text);
  for (auto at = out.find(piece); at != std::string::npos; at = out.find(piece)) {
    out.erase(at, piece.size());
  }
  return std::string(trim(out));
}

bool online() {
  return platformServices().device.online;
}
}  // namespace

void LevelSelect::awake() {
  // The level code gets the number through this function. It reads a static and captures no
  // component, so it still works after this list's scene is unloaded.
  LevelDataManager::FreeDriveRestartNumber = [] { return LevelSelect::FreeDriveRestartNumber; };
  bindButtons();
  action("StartLevel", [this](std::string_view level) { StartLevel(level); });
  action("OpenFreeDrive", [this](std::string_view mode) {
    // Text that is not a number leaves 0, for which OpenFreeDrive() loads no scene.
    int value = 0;
    std::from_chars(mode.data(), mode.data() + mode.size(), value);
    OpenFreeDrive(value);
  });
}

void LevelSelect::bindButtons() {
  bindActions<LevelSelect>(*this, {{"OpenFog", &LevelSelect::OpenFog},
                                   {"OpenSnow", &LevelSelect::OpenSnow},
                                   {"FogUnlocked", &LevelSelect::FogUnlocked},
                                   {"SnowUnlocked", &LevelSelect::SnowUnlocked},
                                   {"FogLater", &LevelSelect::FogLater},
                                   {"SnowLater", &LevelSelect::SnowLater},
                                   {"FogLaterLocked", &LevelSelect::FogLaterLocked},
                                   {"SnowLaterLocked", &LevelSelect::SnowLaterLocked},
                                   {"FogCongratsLater", &LevelSelect::FogCongratsLater},
                                   {"SnowCongratsLater", &LevelSelect::SnowCongratsLater},
                                   {"FogCongratsTryNow", &LevelSelect::FogCongratsTryNow},
                                   {"SnowCongratsTryNow", &LevelSelect::SnowCongratsTryNow},
                                   {"FogOpenStore", &LevelSelect::FogOpenStore},
                                   {"SnowOpenStore", &LevelSelect::SnowOpenStore},
                                   {"OpenStore", &LevelSelect::OpenStore},
                                   {"SettingsBtn", &LevelSelect::SettingsBtn},
                                   {"GarageBtn", &LevelSelect::GarageBtn},
                                   {"BackButton", &LevelSelect::BackButton},
                                   {"BackFromSeasons", &LevelSelect::BackFromSeasons}});
}

void LevelSelect::start() {
  if (gracePlayMsg) {
    gracePlayMsg->text = GracePlaysMessage();
    // The message matters only while it applies.
    gracePlayMsg->object().setActive(!online());
  }
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  if (world().isSceneLoaded("Pause")) {
    world().unloadScene("Pause");
  }
  // A pause may have left time stopped. The launch delay counts scaled seconds, so at scale zero a
  // tapped level would never load.
  world().setTimeScale(1);
}

// The store opens on top of this scene, so the balance can change while the list stays loaded; the
// text is refreshed on each frame.
void LevelSelect::update() {
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
}

// Only the current mode's prefix is removed: "Night_1_12" gives "12" in NIGHT, but stays whole in
// PRAVEL, and StartLevel() then rejects it as not a number.
std::string LevelSelect::LevelNumberText(std::string_view levelNo) {
  const auto& run = ZelGameConstants::run;
  switch (run.curMode) {
    case Mode::PRAVEL:
      return removeAll(levelNo, "Level_1_");
    case Mode::CHALLENGES:
      return removeAll(levelNo, "Mission_1_");
    case Mode::NIGHT:
      return removeAll(levelNo, "Night_1_");
    case Mode::SEASONS:
      if (run.curSeason == Season::FOG) {
        return removeAll(levelNo, "Fog_1_");
      }
      if (run.curSeason == Season::SNOW) {
        return removeAll(levelNo, "Snow_1_");
      }
      return {};
    default:
      return {};
  }
}

// Seasons and night have fixed answers; the other modes use the coin. "Level_1_3" asks for
// "roadsigns" with either coin, while "Level_1_9" asks for it with 0 and for "roadsigns_dusk" with
// 1. townSceneFor() gets that choice and has the last word.
std::string LevelSelect::EnvironmentFor(std::string_view levelNo, int coin) {
  const auto& run = ZelGameConstants::run;
  if (run.curMode == Mode::SEASONS) {
    const bool known = run.curSeason == Season::FOG || run.curSeason == Season::SNOW;
    return known ? "roadsigns" : "";
  }
  if (run.curMode == Mode::NIGHT) {
    return "roadsigns_night";
  }
  const bool firstLessons = levelNo == "Level_1_1" || levelNo == "Level_1_2" ||
                            levelNo == "Level_1_3" || levelNo == "Level_1_4";
  return levels::townSceneFor(levelNo, firstLessons || coin == 0 ? "roadsigns" : "roadsigns_dusk");
}

void LevelSelect::StartLevel(std::string_view levelNo) {
  const std::string number = LevelNumberText(levelNo);
  // Logs the first lesson-mode tap once, guarded by the stored flag. It comes before the checks
  // below, so a tap that is then refused still counts.
  if (ZelGameConstants::run.curMode == Mode::PRAVEL && !ScreenSettings::FtuePravelLevel1.has()) {
    ScreenSettings::FtuePravelLevel1.set(ScreenSettings::kOneTime);
    GAHelper::LogEvent("Pravel Level 1 Tap", "Tapped");
  }
  int n = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
  // The whole text must be a number: "7" passes, while "7b" and the empty text of a mode without
  // levels start nothing.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    return;
  }
  // Offline, levels up to and including Grace_plays may start. With a value of 5, level 5 opens
  // and level 6 does not.
  if (n > ZelGameConstants::Grace_plays.get() && !online()) {
    return;
  }
  world().loadScene("Loading", engine::LoadMode::Additive);
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  // The name is copied into a string because the routine outlives this call, and the view may
  // point at text that is gone after the wait.
  startRoutine(startScene(std::string(levelNo)));
}

engine::Routine LevelSelect::startScene(std::string levelno) {
  const int coin = world().random().range(0, 2);
  co_await engine::WaitSeconds{kLaunchDelay};
  const std::string environment = EnvironmentFor(levelno, coin);
  if (!environment.empty()) {
    // The environment is a plain load and replaces the list with its overlay; the level is added
    // afterwards, so swapping the two would lose the level.
    world().loadScene(environment);
  }
  world().loadScene(levelno, engine::LoadMode::Additive);
}

// Choices 1 to 3 start a drive, while 4 and 5 only open the fog and snow lists. The number is kept
// in the static first, where the level code's restart hook reads it.
void LevelSelect::OpenFreeDrive(int DriveMode) {
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  FreeDriveRestartNumber = DriveMode;
  static constexpr const char* kEvents[] = {"Select Free Drive - Day", "Select Free Drive - Dusk",
                                            "Select Free Drive - Night"};
  static constexpr const char* kNames[] = {"Day", "Dusk", "Night"};
  if (DriveMode >= 1 && DriveMode <= 3) {
    GAHelper::LogEvent(kEvents[DriveMode - 1], "Tapped");
    ZelGameConstants::run.freeDriveModeString = kNames[DriveMode - 1];
    world().loadScene("Loading", engine::LoadMode::Additive);
    startRoutine(startFreeDrive(DriveMode));
  } else if (DriveMode == 4) {
    GAHelper::LogEvent("Select Fog", "Tapped");
    world().loadScene("LevelSelect_fog");
  } else if (DriveMode == 5) {
    GAHelper::LogEvent("Select Snow", "Tapped");
    world().loadScene("LevelSelect_snow");
  }
}

// Takes 1 to 3 only, as the tables are indexed without a check; the range test in OpenFreeDrive()
// guarantees it. Variant 2 sets DUSK and loads "roadsigns_dusk", then adds the level and the star
// spawner.
engine::Routine LevelSelect::startFreeDrive(int variant) {
  static constexpr FreeDrive kModes[] = {FreeDrive::DAY, FreeDrive::DUSK, FreeDrive::NIGHT};
  static constexpr const char* kScenes[] = {"roadsigns", "roadsigns_dusk", "roadsigns_night"};
  ZelGameConstants::run.CurFreeDriveMode = kModes[variant - 1];
  co_await engine::WaitSeconds{kLaunchDelay};
  world().loadScene(kScenes[variant - 1]);
  world().loadScene("Level_free", engine::LoadMode::Additive);
  world().loadScene("StarSpawn", engine::LoadMode::Additive);
}

// Added over the list rather than replacing it, so the list is still there when the store closes.
void LevelSelect::OpenStore() {
  AdShow::AdInGame();
  ZelGameConstants::run.gameState = GameStates::STORE;
  world().loadScene("Store", engine::LoadMode::Additive);
}

void LevelSelect::SettingsBtn() {
  AdShow::AdInGame();
  world().loadScene("Settings", engine::LoadMode::Additive);
}

void LevelSelect::GarageBtn() {
  auto& run = ZelGameConstants::run;
  // The flag and the text name the screen the player came from, and must be set before the load,
  // which replaces this scene.
  run.GarageFromLevelSelect = true;
  run.garageComingFrom = "Level Select";
  GAHelper::LogEvent("Open Garage", "Source", "Level Select", 1);
  world().loadScene("Garage");
}

void LevelSelect::BackButton() {
  AdShow::AdHome();
  auto& run = ZelGameConstants::run;
  // Leaving for the chapter screen drops the mode, so a level list asked for afterwards is the
  // plain "LevelSelect".
  run.curMode = Mode::OTHER;
  run.isMissionMode = false;
  run.gameState = GameStates::CHAPTER_SELECT;
  world().loadScene("ChapterSelect");
}

// Unlike BackButton(), this keeps curMode, since the player goes back to the seasons chooser and
// not out of the mode.
void LevelSelect::BackFromSeasons() {
  ZelGameConstants::run.isMissionMode = false;
  ZelGameConstants::run.gameState = GameStates::CHAPTER_SELECT;
  world().loadScene("LevelSelect_Seasons");
}

}  // namespace game
