// The garage: the coin unlock and its not-enough-coins pop-up, the refresh routine that applies
// the stored unlock flags, choosing the current car and the ways out of the screen.
#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/garage/base_garage.h"
#include "game/host/platform_services.h"
#include "game/level/level_data_manager.h"
#include "game/screens/actions.h"
#include "game/screens/last_level.h"
#include "game/screens/level_lists.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/game_services_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Zel = ZelGameConstants;
using Mode = ZelGameConstants::ChapterMode;

// The stored key that marks a car as owned. CoinPurchaseButton writes it and ReInit reads it back;
// NewCarUnlocked::DriveNow builds the same key by hand, so the prefix must stay equal in both.
std::string unlockFlag(const std::string& car) {
  return "CarIsUnlock_" + car;
}

// "Pravel - " + the last level played, by mode, or "Free Drive" for the others.
std::string spendChapter() {
  switch (Zel::run.curMode) {
    case Mode::PRAVEL:
      return "Pravel - " + Zel::lastPlayedLevel.get();
    case Mode::CHALLENGES:
      return "Challenges - " + Zel::lastPlayedLevel.get();
    case Mode::NIGHT:
      return "Night - " + Zel::lastPlayedLevel.get();
    default:
      return "Free Drive";
  }
}

// Sets the game state before asking for the scene, so the state already matches the screen that is
// about to open.
void leaveTo(const std::string& scene, GameStates state) {
  Zel::run.gameState = state;
  engine::World::current()->loadScene(scene);
}

}  // namespace

void BaseGarage::bindButtons() {
  bindActions<BaseGarage>(*this,
                          {{"_Next", &BaseGarage::_Next},
                           {"_Previous", &BaseGarage::_Previous},
                           {"CoinPurchaseButton", &BaseGarage::CoinPurchaseButton},
                           {"LaterCar", &BaseGarage::LaterCar},
                           {"CarPopUpStore", &BaseGarage::CarPopUpStore},
                           {"OpenStore", &BaseGarage::OpenStore},
                           {"SelectCar", &BaseGarage::SelectCar},
                           {"BackToChapterSelectButton", &BaseGarage::BackToChapterSelectButton},
                           {"ReLoadLocalGarage", &BaseGarage::ReLoadLocalGarage}});
  action("CloseGreeting", [this](std::string_view) { show(GarageGreetingsPopup.get(), false); });
  action("CloseNoInternetLevel",
         [this](std::string_view) { show(noInternelLevelPanel.get(), false); });
}

// Buys the car on show with coins. The car is looked up again by name in the shared car data, and
// anything not for sale by coins is ignored. ReInit clears UnlockByCoin on an owned car, which
// then stops a second purchase here.
void BaseGarage::CoinPurchaseButton() {
  const DynamicCarProperties* onShow = CarOnShow();
  const CarDynamicData* cars = CarDynamicData::carDynamicData;
  const DynamicCarProperties* record =
      onShow != nullptr && cars != nullptr ? cars->FindCar(onShow->CarName) : nullptr;
  if (record == nullptr || !record->UnlockByCoin) {
    return;
  }
  // Copies: the refresh below rebuilds the lists these point into.
  const std::string name = record->CarName;
  const int price = record->CoinValue;
  const int number = record->CarNumbInGarage;
  const int position = Position();
  const std::string category = Zel::CurrentCarCategory.get();
  // A balance equal to the price is enough. With too few coins nothing is written, and the pop-up
  // opened here leads on to LaterCar or CarPopUpStore.
  if (ScoreManager::GetCoinBalance() < price) {
    AdShow::AdCom();
    show(CarLockedPopUp.get(), true);
    return;
  }
  // The price, the bought part and the car are written together and reach the disk in one
  // save, so a kill can never keep the coins gone without the car.
  platform::SettingsStore& store = Prefs::store();
  store.setInt(std::string(Zel::KEY_COINBALANCE), ScoreManager::GetCoinBalance() - price);
  store.setInt(unlockFlag(name), 1);
  std::string word = "Earned";
  const int purchased = ScoreManager::GetCoinBalancePurchased();
  // The purchased coins pay only when they cover the whole price. At a price of 300, 400 purchased
  // coins drop to 100 and the event says "Bought"; 200 purchased coins stay at 200 and it says
  // "Earned".
  if (purchased >= price) {
    store.setInt(std::string(Zel::KEY_COINSBALANCEPURCHASED), purchased - price);
    word = "Bought";
  }
  const std::string booked = Zel::IsCoinsBought(price);  // saves the store, the car included
  Prefs::save();
  GameServicesHelper::UnlockAchievements(Zel::ACH_Collector);

  GAHelper::LogEvent("Total Spend Coins", "Car - " + booked, std::to_string(price), 1);
  GAHelper::LogEvent("Coin Spent Level Wise",
                     spendChapter() + " : Garage - Car " + name + " and No " +
                         std::to_string(number + 1) + " - " + booked,
                     std::to_string(price), 1);
  // Positions count from 0 and the event names from 1, so position 4 is logged as "Unlock Car 5".
  const std::string unlock = "Unlock Car " + std::to_string(position + 1);
  GAHelper::LogEvent(unlock, "Coins used", word, 1);
  // Shows the new balance at once, without waiting for the delayed Init at the end of ReInit.
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  GAHelper::LogRichEvent(unlock, {});
  GAHelper::LogEvent("Unlock Car - Cumulative", "Category", category, 1);
  const std::string detail =
      "Unlock Car No " + std::to_string(position + 1) + ": Name " + name + ": Category " + category;
  GAHelper::LogEvent(detail, Zel::GetCurrentChapterFormattedString(), std::to_string(price), 1);
  GAHelper::LogEvent(detail, "Source", "Garage", 1);
  GAHelper::LogEvent(detail, "Category", category, 1);
  GAHelper::LogEvent(detail, "Car Name", name, 1);
  // Applies the flag just stored to the car data, so the bought car turns from locked to owned on
  // screen.
  startRoutine(ReInit());
}

void BaseGarage::LaterCar() {
  AdShow::AdInGame();
  GAHelper::LogEvent("Car Popup - Not have enough coins Garage", "Later");
  show(CarLockedPopUp.get(), false);
}

void BaseGarage::CarPopUpStore() {
  GAHelper::LogEvent("Car Popup - Not have enough coins Garage", "Buy");
  show(CarLockedPopUp.get(), false);
  OpenStore();
}

void BaseGarage::OpenStore() {
  AdShow::AdInGame();
  Zel::run.gameState = GameStates::STORE;
  // The store opens on top of the garage. Checking for a pending load as well as a loaded scene
  // keeps a quick second tap from adding the store twice.
  if (!world().isSceneLoaded("Store") && !world().isSceneLoadPending("Store")) {
    world().loadScene("Store", engine::LoadMode::Additive);
  }
}

// Copies the stored unlock flags into the car data, rebuilds the lists made from it, and after a
// short delay sets the garage up again through Init. Both purchase and reload end here.
engine::Routine BaseGarage::ReInit() {
  spdlog::debug("FLOWS:BG ReInit");
  if (CarDynamicData* cars = CarDynamicData::carDynamicData) {
    // The smaller of the two sizes keeps the loop inside the list: with CurrentListSize at 50 and
    // 46 records, it stops after 46.
    const std::size_t count = std::min(CurrentListSize, cars->DynamicCars.size());
    for (std::size_t i = 0; i < count; ++i) {
      DynamicCarProperties& car = cars->DynamicCars[i];
      // A missing key reads as 0 and leaves the record alone, so this step can unlock a car but
      // doesn't lock one that is already open.
      if (Prefs::store().getInt(unlockFlag(car.CarName), 0) == 1) {
        car.IsCarUnlocked = true;
        car.UnlockByCoin = false;
      }
    }
    // Must follow the loop, so that the category lists are built from the updated flags.
    cars->UpdateCategoryLists();
  }
  rebuildLocalOrder();
  co_await engine::WaitSeconds{kReInitDelay};
  Init();
}

void BaseGarage::ReLoadLocalGarage() {
  spdlog::debug("FLOWS:BG  ReLoadLocalGarage");
  const CarDynamicData* cars = CarDynamicData::carDynamicData;
  // Widens the range that ReInit goes through to the whole car list, or to nothing when there is
  // no car data.
  CurrentListSize = cars != nullptr ? cars->DynamicCars.size() : 0;
  // The garage is passed as a parameter and not captured. The lambda object is gone once this
  // function returns, while the routine is still waiting; a captured pointer would be read from a
  // dead object, but parameters are kept in the routine's own frame.
  auto reload = [](BaseGarage& self) -> engine::Routine {
    co_await engine::WaitSeconds{kReloadDelay};
    self.rebuildLocalOrder();
    self.startRoutine(self.ReInit());
  };
  startRoutine(reload(*this));
}

void BaseGarage::SelectCar() {
  AdShow::AdHome();
  spdlog::debug("FLOWS:BG  SelectCar");
  const std::string category = Zel::CurrentCarCategory.get();
  // Logged before the ownership check, so taps on locked cars count here too; the events further
  // down are for owned cars only.
  GAHelper::LogEvent("Select Car - Cumulative", "Category", category, 1);
  const DynamicCarProperties* car = CarOnShow();
  if (car == nullptr || !CountsAsUnlocked(*car)) {
    return;  // only a car the player owns can be driven
  }
  Zel::CurrentCar.set(car->CarName);
  GAHelper::LogEvent("Select Car No " + std::to_string(Position() + 1) + ": Car Name " +
                         car->CarName + ": Category " + category,
                     "Tapped");
  GAHelper::LogEvent("Select Car", "Category", category, 1);
  Zel::run.stopAutoDownload = false;
  downloadingCarNo = 0;
  leaveAfterSelect();
}

// Chooses the next screen from the flag that says where the garage was opened: level end first,
// then level select, then pause, and the chapter list when none is set. The flag is cleared on the
// way out, so that a later visit doesn't follow an old route.
void BaseGarage::leaveAfterSelect() {
  auto& run = Zel::run;
  const LastLevelView last = LastLevel();
  if (run.GarageFromLevelEnd) {
    // These level numbers, and free mode as a whole, go back to the level list even when a next
    // level exists.
    const bool midMode = (run.curMode == Mode::PRAVEL && last.thisLevelNumber == 50) ||
                         (run.curMode == Mode::CHALLENGES && last.thisLevelNumber == 25) ||
                         (run.curMode == Mode::NIGHT && last.thisLevelNumber == 25) ||
                         run.curMode == Mode::FREE;
    // After a mode's last level there is no next level to start: its list opens instead.
    if (midMode || last.nextLevelNumber == 0) {
      run.GarageFromLevelEnd = false;
      leaveTo(LevelListOrLessons(), GameStates::LEVEL_SELECT);
      return;
    }
    // Offline play is allowed up to and including the Grace_plays level: with a value of 10, level
    // 10 starts and level 11 opens the panel. GarageFromLevelEnd stays set here, so another tap on
    // select tries the same route again.
    if (last.nextLevelNumber > Zel::Grace_plays.get() && !platformServices().device.online) {
      show(noInternelLevelPanel.get(), true);
      return;
    }
    run.GarageFromLevelEnd = false;
    if (LevelDataManager* launcher = LevelDataManager::instance) {
      const bool next =
          ScoreManager::isNextLevelUnlocked(last.thisLevelNumber, last.nextLevelNumber);
      // When the next level is still locked, the level just played starts again.
      launcher->LoadNextLevel(next ? last.nextLevelNumber : last.thisLevelNumber);
    }
    return;
  }
  if (run.GarageFromLevelSelect) {
    run.GarageFromLevelSelect = false;
    // For these two modes the way back is the chapter screen and not a level list.
    const std::string list = run.curMode == Mode::SEASONS || run.curMode == Mode::OTHER
                                 ? std::string("ChapterSelect")
                                 : LevelListOfMode();
    leaveTo(list, GameStates::LEVEL_SELECT);
    return;
  }
  if (run.GarageFromPause) {
    run.GarageFromPause = false;
    if (run.curMode == Mode::PRAVEL || run.curMode == Mode::CHALLENGES ||
        run.curMode == Mode::NIGHT) {
      if (LevelDataManager* launcher = LevelDataManager::instance) {
        // Coming from pause, the player returns to the level that was being played, not to the
        // next one.
        launcher->LoadNextLevel(last.thisLevelNumber);
      }
    } else {
      world().loadScene(run.curMode == Mode::FREE ? "LevelSelect_FreeMode" : "ChapterSelect");
    }
    return;
  }
  leaveTo("ChapterSelect", GameStates::CHAPTER_SELECT);
}

void BaseGarage::BackToChapterSelectButton() {
  spdlog::debug("FLOWS:BG  BackToChapterSelectButton");
  auto& run = Zel::run;
  // The opposite of SelectCar, which clears this flag: leaving by the back button sets it.
  run.stopAutoDownload = true;
  run.GarageFromPause = false;
  downloadingCarNo = 0;
  if (run.GarageFromLevelSelect || run.GarageFromLevelEnd) {
    AdShow::AdLevelChoose();
    if (run.GarageFromLevelSelect) {
      run.GarageFromLevelSelect = false;
    } else {
      run.GarageFromLevelEnd = false;
    }
    leaveTo(LevelListOrLessons(), GameStates::LEVEL_SELECT);
    return;
  }
  // Both cases load the same scene; only the game state tells the chapter list from the Pravel
  // page.
  GameStates state = GameStates::CHAPTER_SELECT;
  if (run.GarageFromPravel) {
    AdShow::AdHome();
    run.GarageFromPravel = false;
    state = GameStates::PRAVEL_PAGE;
  }
  leaveTo("ChapterSelect", state);
}

// Closes or opens one layer for a press of the back key and returns true if it did something.
// False means that no pop-up was open and the key is still unhandled.
bool BaseGarage::BackKey() {
  // Counts an object as open only if the reference is set and its parents are active too.
  auto open = [](const engine::Ref<engine::Object>& object) {
    return object && object->activeInHierarchy();
  };
  if (open(CarLockedPopUp) || open(NotEnoughCoinsSlider)) {
    LaterCar();
    LaterColorSlider();
    return true;
  }
  // The first press asks for confirmation and the next one, handled below, withdraws the question.
  // The back key alone therefore doesn't cancel a download; that takes CancelDownloadYes.
  if (open(DownloadingPanel) && !open(DownloadingCancelConfirmPanel)) {
    show(DownloadingCancelConfirmPanel.get(), true);
    return true;
  }
  if (open(DownloadingCancelConfirmPanel)) {
    show(DownloadingCancelConfirmPanel.get(), false);
    return true;
  }
  if (open(NoInternetPopup)) {
    show(NoInternetPopup.get(), false);
    return true;
  }
  return false;
}

}  // namespace game
