/*
 * Runs the shop screen: start decides once which gift and reward buttons show, update keeps the
 * balance and blips current, and the button actions log, set flags and change scenes. The flags in
 * ZelGameConstants::run are shared with the rest of the game. isStoreLoaded follows enable and
 * disable, while isStoreOpen holds from start until the garage or back button clears it. The coin
 * video answers later through a callback, so its result comes back in videoAnswered.
 */
#include "game/garage/store.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/zel_ad_helper.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

bool online() {
  return platformServices().device.online;
}

}  // namespace

void Store::awake() {
  bindActions<Store>(*this, {{"BuyCoinPack_2", &Store::BuyCoinPack_2},
                             {"WatchVideoBtn", &Store::WatchVideoBtn},
                             {"GarageBtn", &Store::GarageBtn},
                             {"SettingsBtn", &Store::SettingsBtn},
                             {"OpenDeals", &Store::OpenDeals},
                             {"ShowFreeGift", &Store::ShowFreeGift},
                             {"OpenCoinsTab", &Store::OpenCoinsTab},
                             {"OpenCarsTab", &Store::OpenCarsTab},
                             {"BackButton", &Store::BackButton}});
}

void Store::onEnable() {
  Zel::run.isStoreLoaded = true;
}

void Store::onDisable() {
  Zel::run.isStoreLoaded = false;
}

void Store::start() {
  Zel::run.isStoreOpen = true;
  if (CarOnGarageBtn && !garagePicturePrefix.empty()) {
    // The upper bound is one past the last picture, so the draw gives 1 to 9.
    const int picture = world().random().range(1, kGaragePictures + 1);
    CarOnGarageBtn->spritePath = garagePicturePrefix + std::to_string(picture) + ".svg";
  }
  if (TotalCoins) {
    TotalCoins->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  const int day = Prefs::store().getInt(std::string(Zel::KEY_CURRENTDAY), 0);
  // Day 29 still shows the gift and day 30 hides it; offline it is hidden on any day.
  if (day > kLastGiftDay || !online()) {
    show(giftButton, false);
  }
  // Without a DateMaster the install counts as one day old, which keeps the reward button.
  const double installDay =
      DateMaster::instance != nullptr ? DateMaster::instance->returnDays() : 1;
  // The cast drops the fraction, so 29.9 days still counts as 29. After that the button stays only
  // while a reward is available.
  if (static_cast<int>(installDay) > kLastGiftDay && !Zel::DailyRewardAvailable()) {
    show(dailyRewardButton, false);
  }
  show(dailyRewardBlip, Zel::run.isRewardAvailable && online());
  // Comes last because being offline hides the button even when a reward is waiting.
  if (!online()) {
    show(dailyRewardButton, false);
  }
}

void Store::update() {
  show(CarUnlockBlip, Zel::CarUnlockBlip.get());
  // This only hides the blip; whether it shows at all was decided in start, where the connection
  // is checked too.
  if (!Zel::run.isRewardAvailable) {
    show(dailyRewardBlip, false);
  }
  if (TotalCoins) {
    TotalCoins->text = std::to_string(ScoreManager::GetCoinBalance());
  }
}

void Store::BuyCoinPack_2() {
  if (waitingForVideo_) {
    return;
  }
  // Set before the request, in case the answer comes at once; videoAnswered clears it whether or
  // not the video was watched to the end.
  waitingForVideo_ = true;
  // The shop can be closed while the video plays, so the callback checks the life token before it
  // touches this object, and drops the answer if the shop is gone.
  AdShow::ShowVideo(AdShow::kVideoGetCoin, [life = life(), this](bool watched) {
    if (!life.expired()) {
      videoAnswered(watched);
    }
  });
}

void Store::videoAnswered(bool watched) {
  waitingForVideo_ = false;
  if (!watched) {
    AdShow::AdAlert("看完整个视频才能获得奖励！", "To receive rewards, watch the complete video!");
    return;
  }
  ScoreManager::AddCoins(kVideoCoins);
  // Saved straight after the credit, before the message, so the paid coins do not wait for a later
  // save.
  Prefs::save();
  if (TotalCoins) {
    TotalCoins->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  AdShow::AdAlert("恭喜您获得大量金币奖励！",
                  "Congratulations on receiving a large amount of gold coins as a reward!");
}

void Store::WatchVideoBtn() {
  GAHelper::LogEvent("Get IAP 1", "VideoWatched", std::to_string(Zel::NoOFAdsWatchedForCoins.get()),
                     1);
  GAHelper::LogEvent("Get IAP 1", std::to_string(Zel::LastUnlockedLevel.get()),
                     std::to_string(ScoreManager::GetCoinBalance()), 1);
  GAHelper::LogRichEvent("Get IAP 1", {});
  // Marks the shop as the source before the video is asked for, so the flag already holds when an
  // answer arrives.
  Zel::run.isRewardFromStore = true;
  ZelAdHelper::ShowRewardedVideo();
}

void Store::GarageBtn() {
  Zel::run.isStoreOpen = false;
  Zel::run.garageComingFrom = "Store";
  GAHelper::LogEvent("Open Garage", "Source", "Store", 1);
  world().loadScene("Garage");
}

void Store::SettingsBtn() {
  world().loadScene("Settings", engine::LoadMode::Additive);
}

void Store::OpenDeals() {
  world().loadScene("Deals", engine::LoadMode::Additive);
}

void Store::ShowFreeGift() {
  GAHelper::LogEvent("Daily Rewards", "Source : ", " Store", 1);
  // Both flags are set before the call, so the daily rewards screen can read them as it opens;
  // without a linked screen only the flags change.
  Zel::run.isRewardedScreenOpen = true;
  Zel::run.ShowingDailyRewardsFromFreeGift = true;
  if (screenLinks().showDailyRewards) {
    screenLinks().showDailyRewards();
  }
}

void Store::OpenCoinsTab() {
  GAHelper::LogEvent("Store - Tap Coins", "Tapped");
}

void Store::OpenCarsTab() {
  GAHelper::LogEvent("Store - Tap Cars", "Tapped");
}

void Store::BackButton() {
  Zel::run.isStoreOpen = false;
  world().unloadScene("Store");
  // The shop lies over another scene, and the active scene tells which one the player returns to.
  // Over the chapter selection the home ad is asked for and the chapter mode is reset; over
  // anything else the in-game ad is used and the mode stays.
  if (world().activeScene() == "ChapterSelect") {
    AdShow::AdHome();
    Zel::run.curMode = Zel::ChapterMode::OTHER;
  } else {
    AdShow::AdInGame();
  }
}

}  // namespace game
