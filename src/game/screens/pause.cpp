/*
 * Runs the pause overlay over a level: awake silences the level and raises inPause, start fills
 * the controls from stored settings, and the button actions bound in awake do the rest. Quit and
 * restart swap the pause panel for a confirmation, while the garage question opens without hiding
 * it. Home and LevelSelect share one confirmation, and OnClickedLevelHome carries the choice to
 * Yes. Because inPause and the world's time scale outlive the overlay, the exits that load another
 * scene reset both first.
 */
#include "game/screens/pause.h"

#include <charconv>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_data_manager.h"
#include "game/screens/actions.h"
#include "game/screens/level_lists.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/screens/screen_settings.h"
#include "game/screens/settings.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
bool isOpen(const engine::Ref<engine::Object>& object) {
  return object && object->activeInHierarchy();
}
// The car's stored value is part of the key, so each car keeps its own tilt sensitivity.
std::string sensitivityKey() {
  return std::string(ZelGameConstants::KEY_SENSITIVITY) + ZelGameConstants::CurrentCar.get();
}
void interstitial() {
  if (screenLinks().checkForInterstitial) {
    screenLinks().checkForInterstitial();
  }
}
}  // namespace

Pause::~Pause() {
  // A newer overlay may already have registered itself; an older one being destroyed must not
  // clear that pointer.
  if (pause == this) {
    pause = nullptr;
  }
}

Pause* Pause::live() {
  // An object can be marked destroyed before its destructor clears the pointer, so both are
  // tested.
  return pause != nullptr && !pause->object().destroyed() ? pause : nullptr;
}

void Pause::awake() {
  bindActions<Pause>(*this, {{"Resume", &Pause::Resume},
                             {"Home", &Pause::Home},
                             {"LevelSelect", &Pause::LevelSelect},
                             {"Yes", &Pause::Yes},
                             {"No", &Pause::No},
                             {"Restart", &Pause::Restart},
                             {"RestartYes", &Pause::RestartYes},
                             {"RestartNo", &Pause::RestartNo},
                             {"AskGoToGarage", &Pause::AskGoToGarage},
                             {"GoToGarageYes", &Pause::GoToGarageYes},
                             {"GoToGarageNo", &Pause::GoToGarageNo},
                             {"OpenSettings", &Pause::OpenSettings},
                             {"ChangeSensitivity", &Pause::ChangeSensitivity},
                             {"UpdateSFX", &Pause::UpdateSFX},
                             {"UpdateMusic", &Pause::UpdateMusic}});
  action("SelectControl", [this](std::string_view side) {
    // Text that does not start with a number leaves the 2 in place, which selects the left-hand
    // side.
    int value = 2;
    std::from_chars(side.data(), side.data() + side.size(), value);
    SelectControl(value);
  });
  pause = this;
  SetLevelAudio(false);
  inPause = true;
  show(pausePanel, true);
}

void Pause::start() {
  // Defaults to 3 for a car without a stored value; the cast drops any fraction.
  ZelGameConstants::run.tiltSensitivity =
      static_cast<int>(Prefs::store().getFloat(sensitivityKey(), 3));
  if (sensitivitySlider) {
    sensitivitySlider->setValue(static_cast<float>(ZelGameConstants::run.tiltSensitivity), false);
  }
  if (screenLinks().policeSiren) {
    screenLinks().policeSiren(false);
  }
  if (sfxSlider) {
    sfxSlider->setValue(ZelGameConstants::sfx.get(), false);
  }
  if (musicSlider) {
    musicSlider->setValue(ZelGameConstants::music.get(), false);
  }
  show(CarUnlockBlip, ZelGameConstants::CarUnlockBlip.get());
  if (CarOnGarageBtn && !garagePicturePrefix.empty()) {
    // The upper bound is exclusive, so the + 1 makes picture 9 reachable.
    const int picture = world().random().range(1, kGaragePictures + 1);
    CarOnGarageBtn->spritePath = garagePicturePrefix + std::to_string(picture) + ".svg";
  }
  showHandSide(ScreenSettings::drive.get());
}

void Pause::update() {
  // The back key cancels an open confirmation as its "No" button does. On the pause panel itself
  // it does nothing: the level's own back key paused it, and resuming is the player's tap.
  engine::Input* input = world().system<engine::Input>();
  if (input == nullptr || !input->backPressed()) {
    return;
  }
  // One press closes at most one confirmation, in this order.
  if (isOpen(reallyWantToRestartPanel)) {
    RestartNo();
  } else if (isOpen(reallyWantToQuitPanel)) {
    No();
  } else if (isOpen(reallyWantToGoToGaragePanel)) {
    GoToGarageNo();
  }
}

void Pause::showHandSide(int drive) {
  // Only 1 means right-hand; any other value shows the left-hand pair. Each side pairs its own
  // "selected" picture with the other side's "select" button, so exactly one side can be chosen
  // next.
  const bool right = drive == 1;
  show(lhcSelectBtn, right);
  show(rhcSelectedBtn, right);
  show(lhcSelectedBtn, !right);
  show(rhcSelectBtn, !right);
}

// Reverses what awake and start switched off (level audio, inPause, the siren) and also restores
// the time scale and the HUD controls, then unloads only the overlay so the level beneath carries
// on.
void Pause::Resume() {
  UIManager::IsEscapePause = false;
  SetLevelAudio(true);
  world().setTimeScale(1);
  ShowHudControls(true);
  inPause = false;
  if (screenLinks().policeSiren) {
    screenLinks().policeSiren(true);
  }
  world().unloadScene("Pause");
}

void Pause::Home() {
  AdShow::AdInGame();
  show(pausePanel, false);
  show(reallyWantToQuitPanel, true);
  // Yes reads this to tell Home from LevelSelect, as both open the same panel.
  OnClickedLevelHome = true;
}

void Pause::LevelSelect() {
  AdShow::AdInGame();
  show(pausePanel, false);
  show(reallyWantToQuitPanel, true);
}

void Pause::No() {
  AdShow::AdInGame();
  show(pausePanel, true);
  show(reallyWantToQuitPanel, false);
  // Without this reset, cancelling Home and then confirming LevelSelect would still take the
  // player home.
  OnClickedLevelHome = false;
}

void Pause::Yes() {
  // The time scale belongs to the world, so the next scene would inherit whatever the pause left
  // there.
  world().setTimeScale(1);
  auto& run = ZelGameConstants::run;
  run.noOfRulesNotFollowed = 0;
  inPause = false;
  if (OnClickedLevelHome) {
    OnClickedLevelHome = false;
    run.gameState = GameStates::CHAPTER_SELECT;
    interstitial();
    // Seasons mode has a chooser of its own, so "home" leads there instead of to ChapterSelect.
    if (run.curMode == Mode::SEASONS) {
      AdShow::AdLevelChoose();
      world().loadScene("LevelSelect_Seasons");
    } else {
      AdShow::AdHome();
      world().loadScene("ChapterSelect");
    }
    return;
  }
  AdShow::AdLevelChoose();
  run.gameState = GameStates::LEVEL_SELECT;
  interstitial();
  world().loadScene(LevelListOrLessons());
}

void Pause::Restart() {
  AdShow::AdInGame();
  show(pausePanel, false);
  show(reallyWantToRestartPanel, true);
}

void Pause::RestartNo() {
  AdShow::AdInGame();
  show(pausePanel, true);
  show(reallyWantToRestartPanel, false);
}

// The order of tests matters: night mode wins over the mission flag, and the mission flag over
// free drive. Level 7 at night gives "Replay Level Night 7" even with isMissionMode set. Free
// drive names the time of day instead of the level, and an unknown time gives an empty string.
std::string Pause::ReplayCategory(int level) {
  const auto& run = ZelGameConstants::run;
  const std::string n = std::to_string(level);
  if (run.curMode == Mode::NIGHT) {
    return "Replay Level Night " + n;
  }
  if (run.isMissionMode) {
    return "Replay Level Challenges " + n;
  }
  if (run.curMode == Mode::FREE) {
    if (run.freeDriveModeString == "Day" || run.freeDriveModeString == "Dusk" ||
        run.freeDriveModeString == "Night") {
      return "FD " + run.freeDriveModeString + " Replay";
    }
    return {};
  }
  return "Replay Level Pravel " + n;
}

void Pause::RestartYes() {
  ZelGameConstants::run.noOfRulesNotFollowed = 0;
  GameManager* manager = GameManager::gameManager;
  // Without a live GameManager, the level number and the free-mode flag below come from the values
  // kept in lastLevel.
  const int level =
      manager != nullptr ? manager->thisLevelNumber : GameManager::lastLevel.thisLevelNumber;
  const std::string category = ReplayCategory(level);
  if (!category.empty()) {
    GAHelper::LogEvent(category, "Source", "Pause Screen", 1);
  }
  inPause = false;
  LevelDataManager* launcher = LevelDataManager::instance;
  if (launcher == nullptr) {
    return;
  }
  const bool freeMode =
      manager != nullptr ? manager->isFreeMode : GameManager::lastLevel.isFreeMode;
  if (freeMode) {
    launcher->RestartFreeDrive();
  } else {
    launcher->RestartLevel(level);
  }
}

void Pause::AskGoToGarage() {
  show(reallyWantToGoToGaragePanel, true);
}
void Pause::GoToGarageNo() {
  show(reallyWantToGoToGaragePanel, false);
}

void Pause::GoToGarageYes() {
  ZelGameConstants::run.GarageFromPause = true;
  world().setTimeScale(1);
  inPause = false;
  world().loadScene("Garage");
}

void Pause::OpenSettings() {
  AdShow::AdInGame();
  // Additive loading leaves the level in place under the settings screen.
  world().loadScene("Settings", engine::LoadMode::Additive);
  ShowHudControls(false);
  if (world().isSceneLoaded("Pause")) {
    world().unloadScene("Pause");
    world().setTimeScale(1);
  }
}

void Pause::SelectControl(int num) {
  GAHelper::LogEvent(num == 1 ? "RHD" : "LHD", "Tapped");
  showHandSide(num);
  ScreenSettings::drive.set(num);
  RelayHud();
  // Kept in step with the drive setting: 2 flips the controls, any other value does not.
  ZelGameConstants::ControlsFlipped.set(num == 2);
}

void Pause::ChangeSensitivity() {
  if (!sensitivitySlider) {
    return;
  }
  // Whole steps only: a slider at 4.8 is used and stored as 4.
  ZelGameConstants::run.tiltSensitivity = static_cast<int>(sensitivitySlider->value());
  Prefs::store().setFloat(sensitivityKey(),
                          static_cast<float>(ZelGameConstants::run.tiltSensitivity));
  Prefs::save();
  GAHelper::LogEvent("Tilt Sensitivity", "Tapped");
}

void Pause::UpdateSFX() {
  if (sfxSlider) {
    ZelGameConstants::sfx.set(sfxSlider->value());
  }
  // Runs even without a slider, so the sound objects are still brought up to date.
  ControlSFX::UpdateAll(world());
}

void Pause::UpdateMusic() {
  if (musicSlider) {
    ZelGameConstants::music.set(musicSlider->value());
  }
  ControlMusic::UpdateAll(world());
}

}  // namespace game
