#pragma once
// The values the designers tune from the server without a release: rule rewards and penalties,
// mode and colour prices, XP gates, free-drive stars, the offline limit, ad timers and the
// addresses and versions of downloaded data. The remote configuration overwrites them at each
// launch; every reader reads the setting when it needs it, so a new value applies at once.
// Amounts are whole coins, times whole seconds.
#include <string_view>

#include "game/state/setting.h"

namespace game {

// Where the downloadable data files live. The file names are fixed; the host is ours to choose.
#define KB_CONTENT_HOST "https://content.kerbside.example/data/"

float runningApplicationVersion();

struct EconomySettings {
  // Road rules and driving.
  static constexpr Setting<int> RoadSignsCoinsReward{"RoadSignsCoinsReward", 20};
  static constexpr Setting<int> RoadSignsCoinsPenalty{"RoadSignsCoinsPenalty", 10};
  static constexpr Setting<int> TrafficSignalsCoinsReward{"TrafficSignalsCoinsReward", 20};
  static constexpr Setting<int> TrafficSignalsCoinsPenalty{"TrafficSignalsCoinsPenalty", 10};
  static constexpr Setting<int> BlinkersCoinsReward{"BlinkersCoinsReward", 20};
  static constexpr Setting<int> BlinkersCoinsPenalty{"BlinkersCoinsPenalty", 10};
  static constexpr Setting<int> PutSeatBeltCoinsReward{"PutSeatBeltCoinsReward", 10};
  static constexpr Setting<int> PutSeatBeltCoinsPenalty{"PutSeatBeltCoinsPenalty", 10};
  static constexpr Setting<int> EngineStartReward{"EngineStartReward", 20};
  // 1: after a collision that costs a life the next one costs none.
  static constexpr Setting<int> IsInGameDoubleDamageOn{"IsInGameDoubleDamageOn", 1};

  // Level rewards, revive and coin extras.
  static constexpr Setting<int> Star_1_CoinsReward{"Star_1_CoinsReward", 25};
  static constexpr Setting<int> Star_2_CoinsReward{"Star_2_CoinsReward", 50};
  static constexpr Setting<int> Star_3_CoinsReward{"Star_3_CoinsReward", 100};
  static constexpr Setting<int> revive_Coins{"revive_Coins", 500};
  static constexpr Setting<int> RewardVideo_Coins{"RewardVideo_Coins", 100};
  static constexpr Setting<int> AdditionalGiveAwayCoins{"AdditionalGiveAwayCoins", 0};
  static constexpr Setting<int> InterimScreenCarPriceRange{"InterimScreenCarPriceRange", 5000,
                                                           kNoSave};

  // Mode prices and XP gates.
  static constexpr Setting<int> UnlockNight_Coins{"UnlockNight_Coins", 40000};
  static constexpr Setting<int> UnlockChallenges_Coins{"UnlockChallenges_Coins", 50000};
  static constexpr Setting<int> UnlockFreeDrive_Coins{"UnlockFreeDrive_Coins", 60000};
  static constexpr Setting<int> UnlockSeasons_Coins{"UnlockSeasons_Coins", 35000};
  static constexpr Setting<int> UnlockFog_Coins{"UnlockFog_Coins", 90000};
  static constexpr Setting<int> UnlockSnow_Coins{"UnlockSnow_Coins", 90000};
  static constexpr Setting<int> unlockXPNightDrive{"unlockXPNightDrive", 20};
  static constexpr Setting<int> unlockXPChallenges{"unlockXPChallenges", 30};
  static constexpr Setting<int> unlockXPFreeDrive{"unlockXPFreeDrive", 35};
  static constexpr Setting<float> XPUpgradeMultiplyer{"XPUpgradeMultiplyer", 1.25f, kNoSave};
  static constexpr Setting<int> colorsliderunlock_coins{"colorsliderunlock_coins", 25000};

  // Free drive: seconds between spawns, lifetime, coin range [start, end) of a star.
  static constexpr Setting<int> starRespawnTime{"starRespawnTime", 5};
  static constexpr Setting<int> starSelfDestructTime{"starSelfDestructTime", 15};
  static constexpr Setting<int> freeDriveStartCoins{"freeDriveStartCoins", 5};
  static constexpr Setting<int> freeDriveEndCoins{"freeDriveEndCoins", 75};
  static constexpr Setting<int> FreeDriveCoinValue{"FreeDriveCoinValue", 3};

  // Offline play, retries, versions.
  static constexpr Setting<int> Grace_plays{"Grace_plays", 3};
  static constexpr Setting<std::string> Grace_plays_message{
      "Grace_plays_message", "Please switch on your internet to continue playing"};
  static constexpr Setting<int> DynamicRetryCount{"DynamicRetryCount", 1, kNoSave};
  static constexpr LateDefaultSetting<float> LatestAppVersion{"LatestAppVersion",
                                                              &runningApplicationVersion};
  static constexpr Setting<int> AssetBundleDownloadCarCount{"AssetBundleDownloadCarCount", 5};

  // Ads.
  static constexpr Setting<int> InterstitialTimer{"InterstitialTimer", 60};
  static constexpr Setting<int> PauseInterstitialTimer{"PauseInterstitialTimer", 120};
  static constexpr Setting<int> IsInGameBannerOn{"IsInGameBannerOn", 1};
  static constexpr Setting<int> IsInGameBannerNight{"IsInGameBannerNight", 1};
  static constexpr Setting<int> percent1{"percent1", 30};
  static constexpr Setting<int> percent2{"percent2", 50};
  static constexpr Setting<int> percent3{"percent3", 60};
  static constexpr Setting<int> percent4{"percent4", 70};

  // Downloaded data: addresses and the versions imported so far.
  static constexpr Setting<std::string> CityDrivingDynamicLevelDataURL{
      "CityDrivingDynamicLevelDataURL", KB_CONTENT_HOST "Pravel_Level_Data_QX_Android_1_6.json"};
  static constexpr Setting<std::string> MissionDynamicLevelDataURL{
      "MissionDynamicLevelDataURL", KB_CONTENT_HOST "Mission_Level_Data_QX_Android_1_6.json"};
  static constexpr Setting<std::string> NightDynamicLevelDataURL{
      "NightDynamicLevelDataURL", KB_CONTENT_HOST "Night_Level_Data_QX_Android_1_6.json"};
  static constexpr Setting<std::string> CarsDynamicDataURL{
      "CarsDynamicDataURL", KB_CONTENT_HOST "Car_Data_QX_Android_1_6.json"};
  static constexpr Setting<float> dynamicVersionCityDriving{"dynamicVersionCityDriving", 0.0f};
  static constexpr Setting<float> dynamicVersionMission{"dynamicVersionMission", 0.0f};
  static constexpr Setting<float> dynamicVersionNight{"dynamicVersionNight", 0.0f};
  static constexpr Setting<float> dynamicVersionFog{"dynamicVersionFog", 0.0f};
  static constexpr Setting<float> dynamicVersionSnow{"dynamicVersionSnow", 0.0f};
  static constexpr Setting<float> dynamicVersionDynamicCars{"dynamicVersionDynamicCars", 0.0f};
};

#undef KB_CONTENT_HOST

}  // namespace game
