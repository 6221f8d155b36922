// The end screen's buttons.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "game/host/platform_services.h"
#include "game/level/level_data_manager.h"
#include "game/screens/game_over.h"
#include "game/screens/last_level.h"
#include "game/screens/level_lists.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/pause.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/screens/screen_settings.h"
#include "game/services/ad_show.h"
#include "game/services/cross_promotion.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "platform/address_opener.h"
#include "platform/private_files.h"

namespace game {

namespace {
using Mode = ZelGameConstants::ChapterMode;
bool online() {
  return platformServices().device.online;
}
}  // namespace

// Returns true when the player is offline and has been told so; callers then stop.
bool GameOver::offlineAlert() {
  if (online()) {
    return false;
  }
  ShowNoInternetAlert();
  return true;
}

void GameOver::replayFreeDrive() {
  // Indexed by CurFreeDriveMode, so the rows must follow that enum's order.
  static constexpr const char* kScenes[] = {"roadsigns", "roadsigns_dusk", "roadsigns_night"};
  // The road scene is loaded first and the other two are added to it, so this order has to stay.
  world().loadScene(kScenes[static_cast<int>(ZelGameConstants::run.CurFreeDriveMode)]);
  world().loadScene("Level_free", engine::LoadMode::Additive);
  // The stars of a free drive come with their own scene; a replay without it has none.
  world().loadScene("StarSpawn", engine::LoadMode::Additive);
}

void GameOver::Replay() {
  auto& run = ZelGameConstants::run;
  run.isIntroXPAnimPlayed = false;
  const LastLevelView level = LastLevel();
  const std::string category = Pause::ReplayCategory(level.thisLevelNumber);
  if (!category.empty()) {
    GAHelper::LogEvent(category, "Source", "End Screen", 1);
  }
  // Free drive is tested first because it has its own set of scenes. For other modes the manager
  // restarts the level by number, and without a manager the press does nothing more.
  if (run.curMode == Mode::FREE || level.isFreeMode) {
    replayFreeDrive();
  } else if (LevelDataManager::instance != nullptr) {
    LevelDataManager::instance->RestartLevel(level.thisLevelNumber);
  }
}

void GameOver::OpenNextLevel() {
  auto& run = ZelGameConstants::run;
  run.isIntroXPAnimPlayed = false;
  run.levelFromWhere = true;
  const int n = LastLevel().nextLevelNumber;
  // Zero means there is no next level, so the player goes to the chapter list.
  if (n == 0) {
    world().loadScene("ChapterSelect");
    return;
  }
  // Offline play is allowed up to the grace limit: with a limit of 5, level 5 opens without a
  // connection and level 6 brings up the popup.
  if (n <= ZelGameConstants::Grace_plays.get() || online()) {
    // Logged once when a player who saw the popup comes back online; clearing the flag stops a
    // repeat.
    if (run.noInternetPopupShown && online()) {
      GAHelper::LogEvent("Grace Play - Internet on", "Tapped");
      run.noInternetPopupShown = false;
    }
    // The launcher adds the loading overlay itself.
    if (LevelDataManager::instance != nullptr) {
      LevelDataManager::instance->LoadNextLevel(n);
    }
    return;
  }
  show(noInternetPopup, true);
  // Remembered in the run state, so that a later press with a connection can report the return.
  run.noInternetPopupShown = true;
  GAHelper::LogEvent("Grace Play - Popup Shown", "Tapped");
}

void GameOver::OpenLevelSelect() {
  AdShow::AdLevelChoose();
  auto& run = ZelGameConstants::run;
  run.isIntroXPAnimPlayed = false;
  GAHelper::LogEvent("Level Select", "Tapped");
  run.gameState = GameStates::LEVEL_SELECT;
  const std::string list = LevelListOfMode();
  // A mode without a list scene leaves the player on this screen.
  if (!list.empty()) {
    world().loadScene(list);
  }
}

void GameOver::OpenChapterSelect() {
  auto& run = ZelGameConstants::run;
  run.isIntroXPAnimPlayed = false;
  GAHelper::LogEvent("Home", "Source", "Game Over", 1);
  run.gameState = GameStates::CHAPTER_SELECT;
  // Seasons returns to its own level list, while the other modes go to the chapter list.
  if (run.curMode == Mode::SEASONS) {
    AdShow::AdLevelChoose();
    world().loadScene("LevelSelect_Seasons");
  } else {
    AdShow::AdHome();
    world().loadScene("ChapterSelect");
  }
}

void GameOver::Garage() {
  auto& run = ZelGameConstants::run;
  run.isIntroXPAnimPlayed = false;
  // Presses in the first second after loading are ignored, before the garage's return details are
  // recorded.
  if (world().time().timeSinceLevelLoad <= kGarageLockSeconds) {
    return;
  }
  run.GarageFromLevelEnd = true;
  run.garageComingFrom = "Game Over";
  GAHelper::LogEvent("Open Garage", "Source", "Game Over", 1);
  world().loadScene("Garage");
}

void GameOver::OpenStore() {
  AdShow::AdInGame();
  auto& run = ZelGameConstants::run;
  run.storeComingFrom = "Game Over";
  run.gameState = GameStates::STORE;
  // Added on top, so the end screen stays loaded underneath; the garage, by contrast, is loaded
  // without the additive mode.
  world().loadScene("Store", engine::LoadMode::Additive);
}

void GameOver::OpenSettings() {
  AdShow::AdInGame();
  world().loadScene("Settings", engine::LoadMode::Additive);
}

void GameOver::ShowFreeGift() {
  GAHelper::LogEvent("Daily Rewards", "Source : ", " LevelEnd", 1);
  auto& run = ZelGameConstants::run;
  // Both flags are raised before the link is called, so whatever it opens can already read them.
  run.isRewardedScreenOpen = true;
  run.ShowingDailyRewardsFromFreeGift = true;
  if (screenLinks().showDailyRewards) {
    screenLinks().showDailyRewards();
  }
}

void GameOver::FeedbackButton() {
  if (offlineAlert()) {
    return;
  }
  GAHelper::LogEvent("Open Feedback", "Tapped");
  show(FeedbackPanel, true);
}

void GameOver::RateUs() {
  if (offlineAlert()) {
    return;
  }
  const std::string& address = OutsideAddresses::get().storePage;
  // With no opener or an empty address the press has no effect.
  if (auto* opener = platformServices().opener; opener != nullptr && !address.empty()) {
    opener->open(address);
  }
}

void GameOver::DoubleCoins() {
  auto& run = ZelGameConstants::run;
  run.isDoubleCoin = true;
  if (online()) {
    GAHelper::LogEvent("Watch a Video", "Tapped");
    // Hidden before the video is requested, so the button can't ask for a second one. The doubling
    // flag is also set ahead of the request.
    show(coinsMultiplierButton, false);
    run.doubleCoins = true;
    if (screenLinks().showRewardedVideo) {
      screenLinks().showRewardedVideo();
    }
    return;
  }
  // Only these three modes log the failed attempt; the alert below appears in any mode.
  if (run.curMode == Mode::PRAVEL || run.curMode == Mode::CHALLENGES ||
      run.curMode == Mode::NIGHT) {
    GAHelper::LogEvent("Double coins", ZelGameConstants::GetCurrentChapterFormattedString(),
                       "No Internet", 1);
  }
  // The connection was already found missing above, so the returned value isn't needed.
  offlineAlert();
}

void GameOver::LoadVimo() {
  // The rotation, the damaged-file check and the link filter live with the cache.
  const std::optional<PromoSlot> promo = ZelVimocaching::NextPromo();
  if (!promo) {
    return;  // nothing cached in this run: the picture stays as it was
  }
  if (vimoRawImage) {
    vimoRawImage->sprite = nullptr;
    vimoRawImage->spritePath = promo->path;
  }
  // Updated together with the picture, so the link belongs to the promotion on show. When there is
  // no promotion, both keep their earlier values.
  vimoClickURL = promo->clickUrl;
}

void GameOver::DriveNowFreeDrive() {
  show(FreeDrivePopUp, false);
  // Paid only while the balance still covers it, and only once.
  if (!ZelGameConstants::FreeDriveUnlocked.get()) {
    const int price = ZelGameConstants::UnlockFreeDrive_Coins.get();
    if (ScoreManager::GetCoinBalance() <= price) {
      // Leaves with the popup closed but the mode, the unlock flag and the coins unchanged.
      return;
    }
    ZelGameConstants::FreeDriveUnlocked.set(true);
    ScoreManager::AddCoins(-price);
  }
  // Set before the save and the scene change, so the list opens with free drive as the current
  // mode.
  ZelGameConstants::run.curMode = Mode::FREE;
  Prefs::save();
  world().loadScene("LevelSelect_FreeMode");
}

void GameOver::LaterFreeDrive() {
  show(FreeDrivePopUp, false);
  const auto& run = ZelGameConstants::run;
  // Night is tested first and wins over the mission flag: level 7 at night is logged as "Chapter-4
  // : 7" even when that flag is set.
  const char* chapter = run.curMode == Mode::NIGHT ? "Chapter-4 : "
                        : run.isMissionMode        ? "Chapter-3 : "
                                                   : "Chapter-1 : ";
  GAHelper::LogEvent("FD Popup", "Later", chapter + std::to_string(LastLevel().thisLevelNumber), 1);
}

}  // namespace game
