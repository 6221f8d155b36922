// The HUD's life: taking over as the running HUD, its first frame, the start button that hands
// the level over to the HUD scene, and the small navigation buttons.
#include "game/hud/ui_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/garage/car_level_unlocks.h"
#include "game/host/platform_services.h"
#include "game/hud/driving_buttons.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_settings.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/night_tutorial.h"
#include "game/level/game_manager.h"
#include "game/services/ga_helper.h"
#include "game/state/game_constants.h"
#include "game/state/game_data.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Mode = ZelEnums::ChapterMode;

// Brings the HUD up and takes the level from waiting to driving. awake() settles which HUD owns
// UIManager::ui, and start() does nothing unless this one does. Both start paths go through
// beginDriving(): StartGame2() keeps the present HUD, while StartGame() first adds the HUD scene
// and destroys its own root if the manager has no new HUD yet. GameManager::addedNewHud is the
// shared mark that the hand-over has happened. ToGarage() leaves the origin, theme and car in
// GameConstants::run before its delayed scene load.
constexpr std::array<std::string_view, 6> kSirenCars{
    "Dodge_Charger_Police", "Ford_Mustang_1969_PoliceCar", "GMC_Yukov_PoliceCar",
    "Hummer_H3_PoliceCar",  "Lamborghini_PoliceCar",       "Fire_Truck"};
constexpr float kNoWorldFarClip = 0.01f;  // m: a HUD without a world view draws black
constexpr double kGarageLoadDelay = 0.01;

Mode mode() {
  return ZelGameConstants::run.curMode;
}

}  // namespace

UIManager::UIManager() {
  bindActions();
}

// The pointer is cleared only while it still names this HUD, so an old HUD that dies after a
// hand-over cannot wipe out its successor.
UIManager::~UIManager() {
  if (ui == this) {
    ui = nullptr;
  }
}

// Two HUD-scene HUDs leave the older one in place; in any other pairing the newcomer wins and the
// older root is destroyed.
void UIManager::awake() {
  UIManager* previous = ui;
  if (previous != nullptr && previous != this && previous->transferCharacters &&
      transferCharacters) {
    // A second HUD scene for the same level: the first one stays the only HUD.
    spdlog::warn("a second HUD was added; keeping the first");
    world().destroy(object().root());
    // Returning before ui is assigned matters: if start() still runs on this doomed HUD, its ui
    // check stops it.
    return;
  }
  if (previous != nullptr && previous != this) {
    // The level's own HUD hands over to the HUD scene's.
    world().destroy(previous->object().root());
  }
  ui = this;
  if (GameManager* gm = manager(); gm != nullptr && transferCharacters) {
    // Tells StartGame() that a HUD scene is already present, so it does not add another.
    gm->addedNewHud = true;
  }
}

void UIManager::onDestroy() {
  if (ui == this) {
    ui = nullptr;
  }
}

// Read afresh on each call and possibly null, which is why callers test the result before using
// it.
GameManager* UIManager::manager() const {
  return GameManager::gameManager;
}

NightTutorial* UIManager::nightTutorial() const {
  return world().findComponent<NightTutorial>();
}

void UIManager::start() {
  if (ui != this) {
    return;
  }
  setUpCamera();
  hud::show(onScreenUIPanel, false);
  UpdateDrive();
  if (mode() != Mode::NIGHT) {
    hud::show(headlightButton, false);
  }
  GameManager* gm = manager();
  // Remembers the level's time limit as it stood at the start; 0 stands for no manager.
  originalMaxTimeInSec = gm != nullptr ? gm->maxTimeInSeconds : 0;
  refreshCoins();
  loadFaces();
  hud::setPicture(instructorFace, happyFace);
  const bool firstLevel = gm != nullptr && gm->isFirstLevel;
  // FirstTime is set to 1 further down in this method, so this branch has to be tested before
  // that.
  if (firstLevel && HudSettings::FirstTime.get() != 1) {
    GAHelper::LogEvent("Static Tutorial 1 (1st time game play)", "Tapped");
    hud::show(startbutton2, false);
    hud::show(startbutton3, HudSettings::Level101.get() <= 0);
  }
  // Must be set before switchBeamAtStart(), which compares it with the night scene's name.
  myLoadedLevel = world().activeScene();
  switchBeamAtStart();
  // The map starts closed, and its button is shown only if there is a map to open.
  if (gm != nullptr && gm->map) {
    map = gm->map;
    map->setActive(false);
  }
  hud::show(mapButton, static_cast<bool>(map));
  GameConstants::run.gamesPlayed += 1;
  UpdateDrive();
  // On the first level with Level1 at 1 or less, driving does not begin here and waits for a start
  // button; otherwise it begins at once.
  if (!firstLevel || HudSettings::Level1.get() > 1) {
    StartGame2();
  }
  HudSettings::FirstTime.set(1);
  if (brakeButton) {
    brakeButton->object().setActive(true);
  }
  if (DrivingButtons* brake = brakePedal()) {
    brake->setBlinking(false);
  }
  if (doNotShowStartScreen) {
    hud::show(onScreenUIPanel, true);
  }
  IsEscapePause = false;
  if (mode() == Mode::FREE) {
    ShowHealth(true);
  }
  HideNotificationPanel();
  playSirenIfPolice();
  if (myLoadedLevel == "roadsigns_night" || mode() == Mode::SEASONS) {
    hud::show(highLowHeadlightButton, true);
  }
  // The camera rig shows the controls once its swing-in has ended.
  hud::show(onScreenUIPanel, false);
  UpdateDamage();
}

// Does nothing when no far-clip hook is linked. A HUD with transferCharacters false gets the
// near-zero distance, whatever the device.
void UIManager::setUpCamera() {
  const auto& setFarClip = hudLinks().cameras.setFarClip;
  if (!setFarClip) {
    return;
  }
  if (!transferCharacters) {
    setFarClip(kNoWorldFarClip);
    return;
  }
  // The limit is inclusive: 2047 MB gives 200 m, 2048 MB gives 250 m.
  const bool small = platformServices().device.memoryMegabytes <= kSmallDeviceMegabytes;
  setFarClip(small ? kFarClipSmall : kFarClipLarge);
}

// This toggles the beam instead of setting it, so the result depends on the state before the call,
// and a second call would toggle it again. Level 1 of the night mode is left out.
void UIManager::switchBeamAtStart() {
  GameManager* gm = manager();
  const bool nightLevel = mode() == Mode::NIGHT && gm != nullptr && gm->thisLevelNumber != 1;
  const bool nightFreeDrive = mode() == Mode::FREE && myLoadedLevel == "roadsigns_night";
  if (nightLevel || nightFreeDrive) {
    ToggleUpperDipper();
  }
}

void UIManager::playSirenIfPolice() {
  HudCar* car = hudCar();
  if (car == nullptr) {
    return;
  }
  const std::string name = car->carName();
  // The whole name must match an entry exactly; the list also holds a fire truck, so that sounds
  // the siren too.
  if (std::find(kSirenCars.begin(), kSirenCars.end(), name) != kSirenCars.end()) {
    car->PoliceSiren();
  }
}

// The common last step of every start path. It also undoes the zero time scale set by
// ShowFirstTimeTutorial().
void UIManager::beginDriving() {
  world().setTimeScale(1);
  hud::show(startbutton2, false);
  HudSettings::FirstTimeStart.set(1);
  hud::show(firstTimeTutorial, false);
  hud::show(onScreenUIPanel, true);
  if (GameManager* gm = manager()) {
    // The cast drops the fraction: a start 7.9 s after the level loaded is stored as 7.
    gm->timeToStartGame = static_cast<int>(world().time().timeSinceLevelLoad);
    gm->currentGameState = GameManager::AllGameStates::INGAME;
  }
}

void UIManager::StartGame2() {
  beginDriving();
  GameManager* gm = manager();
  if (gm != nullptr && !gm->startupText.empty() && FullNotificationText) {
    ShowNotificationFull(gm->startupText);
    // Makes objectsToHideOnInstructorPopUp visible again, ends any important message and shows a
    // held-back one.
    HideNotificationPanel();
  }
}

void UIManager::ShowStartButton() {
  world().setTimeScale(1);
  StartGame2();
}

void UIManager::StartGame() {
  GameManager* gm = manager();
  // An empty normal picture means the level brings no instructor of its own, and all three
  // pictures are then left alone.
  if (gm != nullptr && !gm->normalInstructorImage.empty()) {
    hud::setPicture(instructorFace, gm->normalInstructorImage);
    happyFace = gm->happyInstructorImage;
    angryFace = gm->angryInstructorImage;
  }
  if (gm != nullptr && !gm->addedNewHud) {
    // Hand over to the HUD scene; the new HUD takes UIManager::ui when it wakes.
    ui = nullptr;
    addHudScene(world(), gm->isFreeMode || mode() == Mode::FREE);
    // Set at once, so a later StartGame() on the same manager skips the hand-over.
    gm->addedNewHud = true;
    world().destroy(object().root());
  }
  if (const auto& setWaiting = hudLinks().cameras.setWaiting) {
    setWaiting(false);
  }
  beginDriving();
  if (engine::Object* pause = world().find("Pause")) {
    if (auto* rect = pause->get<engine::UiRect>()) {
      rect->anchoredPosition = {-73, 69};
    }
  }
  if (gm != nullptr && !gm->startupText.empty()) {
    ShowNotificationPanel(gm->startupText, true);
  }
}

void UIManager::skipIntro() {
  hud::show(startbutton2, false);
}

// Time scale 0 also holds back the HUD's delays that count scaled time, until beginDriving() or
// ShowStartButton() sets it to 1 again.
void UIManager::ShowFirstTimeTutorial() {
  world().setTimeScale(0);
  hud::show(startbutton2, false);
  hud::show(firstTimeTutorial, true);
}

void UIManager::OpenSettings() {
  world().loadScene("Settings", engine::LoadMode::Additive);
}

void UIManager::ShowOfferWall() {
  world().loadScene("Offers", engine::LoadMode::Additive);
}

// The restart count is cleared first, then scene 0 is requested before the garage is added on top
// of it.
void UIManager::GotoModeSelect() {
  GameConstants::run.restartCount = 0;
  world().loadScene(0);
  world().loadScene("Garage", engine::LoadMode::Additive);
}

// The loading scene goes up first and scene 0 follows after a short wait; the run values written
// in between tell the garage where the player came from.
void UIManager::ToGarage() {
  using Modes = GameConstants::Modes;
  world().loadScene("Loading", engine::LoadMode::Additive);
  auto& run = GameConstants::run;
  if (GameConstants* constants = run.constants) {
    constants->currentScene = GameConstants::Scenes::CAR_SELECT;
    struct Theme {
      Modes mode;
      const char* from;
      int theme;
    };
    static constexpr std::array<Theme, 10> kThemes{{{Modes::Licence_test, "parking", 0},
                                                    {Modes::Parking_garage, "basement", 1},
                                                    {Modes::Car_test, "cartest", 10},
                                                    {Modes::City_test, "citytest", 3},
                                                    {Modes::Snow, "citysnow", 5},
                                                    {Modes::Rain, "cityrain", 4},
                                                    {Modes::Road_Signs, "roadsigns", 6},
                                                    {Modes::New_City1, "newcity1", 7},
                                                    {Modes::New_City2, "newcity2", 8},
                                                    {Modes::New_City3, "newcity3", 9}}};
    // A mode without an entry leaves fromScreen and themeNumber as they were. Snow, for example,
    // gives "citysnow" and theme 5.
    for (const Theme& theme : kThemes) {
      if (theme.mode == constants->currentMode) {
        run.fromScreen = theme.from;
        run.themeNumber = theme.theme;
      }
    }
  }
  // Has to follow the table, because it overrides fromScreen; themeNumber keeps the table's value.
  if (mode() == Mode::FREE) {
    run.fromScreen = "free";
  }
  if (GameConstants::ShowNewxCarBlip.get()) {
    // The garage opens on the car just unlocked.
    run.comingFromCarUnlockPopUp = true;
    // Without an unlock manager the flag above is still set, but carCounterOverride keeps its
    // earlier value.
    if (const CarAndLevelUnlockManager* unlocks = CarAndLevelUnlockManager::instance) {
      run.carCounterOverride = unlocks->GetLatestUnlockedCar();
    }
  }
  // The world is passed as a parameter and not captured: a coroutine keeps its parameters in its
  // own frame, while the lambda object is gone once this statement ends.
  startRoutine([](engine::World& world) -> engine::Routine {
    co_await engine::WaitSeconds{kGarageLoadDelay};
    world.loadScene(0);
  }(world()));
  spdlog::info("garageeeee level");
}

// The win is recorded in both run states even without a manager; only the state change needs one.
void UIManager::WinLevel() {
  GameData::run.levelWon = true;
  GameManager::run.levelEnd = true;
  if (GameManager* gm = manager()) {
    gm->currentGameState = GameManager::AllGameStates::GAMEWIN;
  }
}

void UIManager::InGameTutorialPanel() {
  // The test is whether the key exists, not its value, so the event is logged once for as long as
  // the key is kept.
  if (!HudSettings::FTUE_Tap_How_To_Play.has()) {
    HudSettings::FTUE_Tap_How_To_Play.set(HudSettings::kOneTime);
    GAHelper::LogEvent("Tap How To Play", "Tapped");
  }
}

void UIManager::HideFeedbackPanel() {
  spdlog::info("from here");
  if (const auto& clear = hudLinks().clearFeedbackText) {
    clear();
  }
}

}  // namespace game
