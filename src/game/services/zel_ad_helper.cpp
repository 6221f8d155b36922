#include "game/services/zel_ad_helper.h"

#include <spdlog/spdlog.h>

#include "engine/scene/kept_single.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/hud/ui_manager.h"
#include "game/level/persistent_services.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/service_fetch.h"
#include "game/services/services_config.h"
#include "game/state/prefs.h"
#include "game/state/setting.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

void AddToBalance(std::int32_t coins) {
  const std::int32_t balance = setting_io::read(Zel::KEY_COINBALANCE, std::int32_t{0});
  setting_io::write(Zel::KEY_COINBALANCE, saturatingAdd(balance, coins));
  Prefs::save();
}

}  // namespace

ZelAdHelper::~ZelAdHelper() {
  engine::releaseKeptSingle(*this, instance);
}

void ZelAdHelper::resetStatics() {
  instance = nullptr;
  interstitialTimer = 0;
  pauseInterstitialTimer = 0;
  startPauseInterstitialTimer = false;
  HasAskedForPermission = false;
  screens = {};
  mediation = nullptr;
}

void ZelAdHelper::awake() {
  engine::claimKeptSingle(*this, instance);
  const ServicesConfig& config = ServicesConfig::current();
  bannerDict["mediation"] = {config.bannerPhone, config.bannerTablet, config.exitPhone,
                             config.exitTablet};
  interstitialDict["mediation"] = {config.interstitialPhone, config.interstitialTablet};
  action("CheckForInterstitial", [this](std::string_view) { CheckForInterstitial(); });
  action("CheckPermission", [this](std::string_view) { CheckPermission(); });
}

void ZelAdHelper::start() {
  if (instance != this) {
    return;
  }
  GAHelper::LogEvent("Advertising ID", "tapped", advertisingID, 1);
  setting_io::write(KEY_ADID, std::string_view(advertisingID));
  Zel::run.advertising_ID = advertisingID;
}

void ZelAdHelper::update() {
  // Real seconds: the timers count while a level is paused too.
  const auto seconds = static_cast<float>(world().time().unscaledDeltaTime);
  interstitialTimer += seconds;
  if (startPauseInterstitialTimer) {
    pauseInterstitialTimer += seconds;
  }
}

void ZelAdHelper::CheckForInterstitial() {
  spdlog::info("CheckForInterstitial");
  ZelRunState& run = Zel::run;
  if (!run.isInterstitialRequested && !run.isInterstitialLoaded) {
    if (NetworkReachable()) {
      run.isInterstitialRequested = true;
      if (mediation != nullptr) {
        mediation->LoadInterstitial();
      }
    }
    spdlog::info("request interstitial");
    return;
  }
  if (!run.isInterstitialLoaded) {
    return;  // requested, not loaded yet
  }
  if (startPauseInterstitialTimer &&
      pauseInterstitialTimer < static_cast<float>(Zel::PauseInterstitialTimer.get())) {
    spdlog::info("yield break");
    return;
  }
  spdlog::info("Show interstitial after pause Interstitial Time");
  pauseInterstitialTimer = 0;
  startPauseInterstitialTimer = false;
  if (interstitialTimer < static_cast<float>(Zel::InterstitialTimer.get())) {
    spdlog::info("Timer : {}", interstitialTimer);
  } else if (mediation != nullptr && mediation->IsInterstitialReady()) {
    mediation->ShowInterstitial();
  }
}

void ZelAdHelper::InterstitialReady() {
  Zel::run.isInterstitialLoaded = true;
  Zel::run.isInterstitialRequested = false;
}

void ZelAdHelper::InterstitialLoadFailed() {
  Zel::run.isInterstitialLoaded = false;
  Zel::run.isInterstitialRequested = false;
}

void ZelAdHelper::InterstitialShowFailed() {
  InterstitialLoadFailed();
  CheckForInterstitial();
}

void ZelAdHelper::InterstitialClosed() {
  InterstitialLoadFailed();
  interstitialTimer = 0;
  CheckForInterstitial();
}

void ZelAdHelper::CheckPermission() {
  startRoutine(PermissionRoutine());
}

engine::Routine ZelAdHelper::PermissionRoutine() {
  co_await engine::WaitRealSeconds{kPermissionDelaySeconds};
  spdlog::info("GDPR  - Permission");
  platform::HostDialogs* dialogs = platformServices().dialogs;
  if (dialogs == nullptr || dialogs->permissionGranted(kCoarseLocation)) {
    co_return;
  }
  if (!setting_io::has(KEY_LOCATIONPERMISSIONASKED)) {
    setting_io::write(KEY_LOCATIONPERMISSIONASKED, std::int32_t{1});
    Prefs::save();
    askPermission();
  } else if (dialogs->shouldShowPermissionRationale(kCoarseLocation) && !HasAskedForPermission) {
    askPermission();
  }
}

void ZelAdHelper::askPermission() {
  HasAskedForPermission = true;
  spdlog::info("permission request {}", kPermissionRequestCode);
  platformServices().dialogs->requestPermission(
      std::string(kCoarseLocation), [](bool granted) { spdlog::info("permission {}", granted); },
      AdShow::AdFanYi("游戏使用您的大致位置来显示适合您所在地区的内容。",
                      "The game uses your approximate location to show what suits your region."));
}

void ZelAdHelper::RewardedVideoCompleted() {
  ZelRunState& run = Zel::run;
  interstitialTimer = 0;
  if (run.doubleCoins) {
    run.doubleCoins = false;
    AddToBalance(run.totalCoinsRewarded);
  }
  Zel::noOfAdsWatchedToDoubleCoins.set(Zel::noOfAdsWatchedToDoubleCoins.get() + 1);
  if (screens.winScreenRewarded && screens.winScreenRewarded()) {
    isRewarded = true;
  }
  const std::int32_t doubled = saturatingAdd(run.rewardedCoinsEarned, run.bonusCoinsEarned) * 2;
  Zel::CoinsEarned.add(doubled);
  GAHelper::LogEvent("Total Coins Earned", "Video", std::to_string(doubled), 1);
  if (run.isRewardFromStore) {
    run.isRewardFromStore = false;
    AddToBalance(Zel::RewardVideo_Coins.get());
    return;
  }
  if (screens.resumePause) {
    screens.resumePause();
  }
  if (screens.resumeSounds) {
    screens.resumeSounds();
  }
  if (UIManager::ui != nullptr) {
    UIManager::ui->OnReviveVideoReward(true);  // the revive case
  } else {
    spdlog::info("UIManager.ui null");
  }
}

void ZelAdHelper::RewardedVideoClosed() {
  const bool resumed = screens.resumePause && screens.resumePause();
  if (!resumed) {
    world().setTimeScale(1);
  }
  if (screens.resumeSounds) {
    screens.resumeSounds();
  }
  if (isRewarded && screens.winScreenCountCoins) {
    isRewarded = false;
    screens.winScreenCountCoins();
  }
}

std::string ZelAdHelper::FailureLine(std::string_view action, std::string_view unitId,
                                     std::string_view error) {
  std::string line = "Failed to " + std::string(action) + " ad unit " + std::string(unitId);
  if (!error.empty()) {
    line += ": " + std::string(error);
  }
  return line;
}

}  // namespace game
