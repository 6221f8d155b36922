/*
 * Runs the home screen: each button records the chosen mode and game state in
 * ZelGameConstants::run, then loads the matching scene. The awake step binds handler names to
 * methods, and scene buttons and the garage timer reach the code through those names. Challenges,
 * night and free drive first test their unlock flag and show their pop-ups when it is not set. The
 * store and settings load on top of this screen, which is why the coin balance is rewritten every
 * frame. The pop-up buttons are bound here too, through bindPopupButtons, and rely on the mode
 * that the card stored before the offer appeared.
 */
#include "game/screens/chapter_select.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/garage/car_catalogue.h"
#include "game/host/platform_services.h"
#include "game/screens/actions.h"
#include "game/screens/mode_unlock_popups.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_bridge.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
// One name does three jobs: awake registers the action under it, invokeRepeating calls it, and
// cancelInvoke stops it. All three must use the same string.
constexpr const char* kGarageTimer = "CheckGarageLoadProgress";
constexpr double kGaragePollSeconds = 1.0;

}  // namespace

ChapterSelect::~ChapterSelect() {
  // Only the registered instance clears the pointer, so destroying a second ChapterSelect does not
  // drop the first one.
  if (_inst == this) {
    _inst = nullptr;
  }
}

void ChapterSelect::awake() {
  // The first instance keeps the shared pointer. A later one still binds its own buttons and timer
  // action.
  if (_inst == nullptr) {
    _inst = this;
  }
  bindButtons();
  bindPopupButtons();
  action(kGarageTimer, [this](std::string_view) { garageTick(); });
}

// The strings are the names by which handlers are called, so renaming a method is harmless but
// changing its string cuts off whatever calls it.
void ChapterSelect::bindButtons() {
  bindActions<ChapterSelect>(
      *this, {{"OpenChapter", &ChapterSelect::OpenChapter},
              {"OpenMission", &ChapterSelect::OpenMission},
              {"OpenNightMode", &ChapterSelect::OpenNightMode},
              {"OpenFreeDrive", &ChapterSelect::OpenFreeDrive},
              {"OpenSeasons", &ChapterSelect::OpenSeasons},
              {"OpenPravel", &ChapterSelect::OpenPravel},
              {"BacktoIntro", &ChapterSelect::BacktoIntro},
              {"BacktoPravel", &ChapterSelect::BacktoPravel},
              {"OpenStore", &ChapterSelect::OpenStore},
              {"Garage", &ChapterSelect::Garage},
              {"CheckGarageLoadProgressCancel", &ChapterSelect::CheckGarageLoadProgressCancel},
              {"OpenSettings", &ChapterSelect::OpenSettings},
              {"StartFreeMode", &ChapterSelect::StartFreeMode},
              {"BackFromFreeMode", &ChapterSelect::BackFromFreeMode},
              {"OnGameCenter", &ChapterSelect::OnGameCenter},
              {"ShowNativePermissionPopup", &ChapterSelect::ShowNativePermissionPopup},
              {"NextPage", &ChapterSelect::NextPage},
              {"PreviousPage", &ChapterSelect::PreviousPage}});
}

void ChapterSelect::start() {
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  if (world().isSceneLoaded("Pause")) {
    world().unloadScene("Pause");
  }
  // Normal speed has to return here, because loadAfterDelay waits in scaled time and would not
  // finish at a time scale of 0.
  world().setTimeScale(1);
  ZelGameConstants::run.isMissionMode = false;
}

void ChapterSelect::update() {
  // Rewritten each frame, so a change made by the shop or settings overlay shows at once.
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
}

// The three pop-up getters return null when the screen has no free-drive widget, so callers must
// test the result.
engine::Object* ChapterSelect::FreeDriveLockedPopUp() const {
  return freeDrive ? freeDrive->locked.get() : nullptr;
}
engine::Object* ChapterSelect::FreeDriveUnLockedPopUp() const {
  return freeDrive ? freeDrive->canAfford.get() : nullptr;
}
engine::Object* ChapterSelect::CongratsPopUp() const {
  return freeDrive ? freeDrive->congrats.get() : nullptr;
}

void ChapterSelect::loadAfterDelay(std::string scene) {
  // The lambda captures nothing and takes the name by value. The coroutine outlives this function:
  // captures would vanish with the lambda object, and a reference to the name would dangle during
  // the wait.
  auto later = [](engine::World& w, std::string name) -> engine::Routine {
    co_await engine::WaitSeconds{kListDelaySeconds};
    w.loadScene(name);
  };
  startRoutine(later(world(), std::move(scene)));
}

void ChapterSelect::OpenChapter() {
  AdShow::AdLevelChoose();
  auto& run = ZelGameConstants::run;
  run.curMode = Mode::PRAVEL;
  run.gameState = GameStates::LEVEL_SELECT;
  run.GA_LastUnlockedLevelOFMission = false;
  world().loadScene("LevelSelect");
}

// Shows the offer for a locked mode. The caller has already stored curMode, and no scene is loaded
// from here.
void ChapterSelect::openLockable(ModeUnlockPopups* popups, bool unlocked) {
  (void)unlocked;
  AdShow::AdCom();
  if (popups != nullptr) {
    popups->Offer();
  }
}

void ChapterSelect::enterChallenges() {
  auto& run = ZelGameConstants::run;
  run.isMissionMode = true;
  run.gameState = GameStates::LEVEL_SELECT;
  // This flag makes ProgressText report the mission level instead of the lesson; OpenChapter
  // clears it.
  run.GA_LastUnlockedLevelOFMission = true;
}

void ChapterSelect::enterNight() {
  enterChallenges();
}

void ChapterSelect::OpenMission() {
  // The mode is stored before the lock test on purpose of the flow: ChallengeDriveNowCongrats,
  // reached through the offer, does not set curMode itself and depends on this value.
  ZelGameConstants::run.curMode = Mode::CHALLENGES;
  if (ZelGameConstants::ChallengesUnlocked.get()) {
    AdShow::AdLevelChoose();
    ZelGameConstants::ChallengesUnlocked.set(true);
    enterChallenges();
    GAHelper::LogEvent("Select Chapter Challenges", "Tapped");
    loadAfterDelay("LevelSelect_missions");
    return;
  }
  openLockable(challenge.get(), false);
}

void ChapterSelect::OpenNightMode() {
  // This false lasts only while the mode is locked. On the unlocked path enterNight goes through
  // enterChallenges, which sets isMissionMode to true.
  ZelGameConstants::run.isMissionMode = false;
  ZelGameConstants::run.curMode = Mode::NIGHT;
  if (ZelGameConstants::NightUnlocked.get()) {
    AdShow::AdLevelChoose();
    ZelGameConstants::NightUnlocked.set(true);
    enterNight();
    GAHelper::LogEvent("Select Chapter Night", "Tapped");
    world().loadScene("LevelSelect_night");
    return;
  }
  openLockable(night.get(), false);
}

void ChapterSelect::OpenFreeDrive() {
  ZelGameConstants::run.curMode = Mode::FREE;
  if (ZelGameConstants::FreeDriveUnlocked.get()) {
    AdShow::AdLevelChoose();
    ZelGameConstants::FreeDriveUnlocked.set(true);
    // Free drive goes straight to GAME_PLAY, where the other modes use LEVEL_SELECT.
    ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
    GAHelper::LogEvent("Select Chapter Free Drive", "Tapped");
    loadAfterDelay("LevelSelect_FreeMode");
    return;
  }
  openLockable(freeDrive.get(), false);
}

// Seasons opens here without an unlock test or an offer, and the progress flag keeps its earlier
// value.
void ChapterSelect::OpenSeasons() {
  AdShow::AdLevelChoose();
  ZelGameConstants::run.curMode = Mode::SEASONS;
  ZelGameConstants::run.gameState = GameStates::LEVEL_SELECT;
  world().loadScene("LevelSelect_Seasons");
}

void ChapterSelect::OpenPravel() {
  AdShow::AdLevelChoose();
  world().loadScene("ChapterSelect");
}

void ChapterSelect::BacktoIntro() {
  ZelGameConstants::run.gameState = GameStates::INTRO;
  world().loadScene("Intro");
}

// Loads the same scene as BacktoIntro; only the game state tells the two returns apart.
void ChapterSelect::BacktoPravel() {
  ZelGameConstants::run.gameState = GameStates::PRAVEL_SELECT;
  world().loadScene("Intro");
}

void ChapterSelect::OpenStore() {
  AdShow::AdCom();
  auto& run = ZelGameConstants::run;
  run.gameState = GameStates::STORE;
  run.storeComingFrom = "Chapter Select";
  world().loadScene("Store", engine::LoadMode::Additive);
}

void ChapterSelect::Garage() {
  AdShow::AdCom();
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  // A catalogue that does not exist yet counts as 0 cars. With 34 cars the timer starts and looks
  // again each second; with 35 the garage opens at once.
  const std::size_t cars = catalogue != nullptr ? catalogue->SortedDynamicCars.size() : 0;
  if (cars < static_cast<std::size_t>(kGarageCars)) {
    invokeRepeating(kGarageTimer, kGaragePollSeconds, kGaragePollSeconds);
    return;
  }
  openGarageNow();
}

void ChapterSelect::garageTick() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  if (catalogue == nullptr || catalogue->SortedDynamicCars.size() < kGarageCars) {
    return;
  }
  // The timer is stopped before the scene load, so that a further tick cannot open the garage
  // twice.
  cancelInvoke(kGarageTimer);
  openGarageNow();
}

void ChapterSelect::openGarageNow() {
  auto& run = ZelGameConstants::run;
  run.garageComingFrom = "Chapter Select";
  GAHelper::LogEvent("Open Garage", "Source", run.garageComingFrom, 1);
  run.gameState = GameStates::GARAGE;
  run.GarageFromPravel = true;
  world().loadScene("Garage");
}

// Ends the wait for the catalogue; the garage then stays closed until Garage is called again.
void ChapterSelect::CheckGarageLoadProgressCancel() {
  cancelInvoke(kGarageTimer);
}

void ChapterSelect::OpenSettings() {
  if (platform::HostBridge* bridge = platformServices().bridge) {
    bridge->send("ADShowNative", AdShow::kCom, true);
  }
  world().loadScene("Settings", engine::LoadMode::Additive);
}

void ChapterSelect::StartFreeMode() {
  AdShow::AdLevelChoose();
  ZelGameConstants::run.gameState = GameStates::GAME_PLAY;
  GAHelper::LogEvent("Select Chapter Free", "Tapped");
  loadAfterDelay("LevelSelect_FreeMode");
}

void ChapterSelect::BackFromFreeMode() {
  AdShow::AdHome();
  if (freeModeSelectPanel) {
    freeModeSelectPanel->setActive(false);
  }
}

void ChapterSelect::OnGameCenter() {
  // Nothing happens here when the device is online; the button only reports a missing connection.
  if (!platformServices().device.online) {
    ShowNoInternetAlert();
  }
}

void ChapterSelect::ShowNativePermissionPopup() {
  constexpr const char* kCoarseLocation = "android.permission.ACCESS_COARSE_LOCATION";
  if (auto* dialogs = platformServices().dialogs) {
    // The answer is ignored, so nothing on this screen depends on the permission being granted.
    dialogs->requestPermission(kCoarseLocation, [](bool) {});
  }
}

// The arrows are switched without asking which page is showing, which fits exactly two pages:
// forward leaves only the back arrow, and PreviousPage reverses it.
void ChapterSelect::NextPage() {
  if (turnPage) {
    turnPage(1);
  }
  if (nextArrow) {
    nextArrow->setActive(false);
  }
  if (previousArrow) {
    previousArrow->setActive(true);
  }
  if (alsoPlayCaption) {
    alsoPlayCaption->setActive(true);
  }
  GAHelper::LogEvent("Home Screen Arrow", "Tapped");
}

void ChapterSelect::PreviousPage() {
  if (turnPage) {
    turnPage(-1);
  }
  if (nextArrow) {
    nextArrow->setActive(true);
  }
  if (previousArrow) {
    previousArrow->setActive(false);
  }
  if (alsoPlayCaption) {
    alsoPlayCaption->setActive(false);
  }
}

// With the flag set and last mission level 12 this gives "Mission-12"; with it clear and last
// lesson 7, "Pravel-7".
std::string ChapterSelect::ProgressText() {
  if (ZelGameConstants::run.GA_LastUnlockedLevelOFMission) {
    return "Mission-" + std::to_string(ZelGameConstants::LastUnlockedLevelMission.get());
  }
  return "Pravel-" + std::to_string(ZelGameConstants::LastUnlockedLevel.get());
}

}  // namespace game
