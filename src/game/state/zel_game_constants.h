#pragma once
// The game-wide state: every stored setting (as static declarations inherited from the two
// settings tables), the run-time state of one run (`run`), the built-in tables behind the
// server's tables, the stored-key constants, and small queries over them.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/economy_settings.h"
#include "game/state/progress_settings.h"
#include "game/state/zel_enums.h"
#include "game/state/zel_run_state.h"

namespace game {

std::vector<std::int32_t> doubleCoinsBonusSeed();

class ZelGameConstants : public EconomySettings, public ProgressSettings, public ZelEnums {
 public:
  static inline ZelRunState run;

  // Stored keys read and written directly.
  static constexpr std::string_view KEY_ISLEVELUNLOCKED = "islevelunlocked_";
  static constexpr std::string_view KEY_LEVELSTARS = "levelstars_";
  static constexpr std::string_view KEY_LEVELSCORE = "levelscore_";
  static constexpr std::string_view KEY_COINBALANCE = "coinbalance";
  static constexpr std::string_view KEY_COINSBALANCEPURCHASED = "coinbalancepurchased";
  // Tables the server sends, stored as arrays without a setting of their own.
  static constexpr std::string_view KEY_REVIVECOINS = "ReviveCoins";
  static constexpr std::string_view KEY_DAILYREWARDS = "DailyRewards";
  static constexpr std::string_view KEY_DAILYREWARDSALTERNATE = "DailyRewardsAlternate";
  static constexpr std::string_view KEY_CURRENTDAY = "currentDay";    // the daily panel's day index
  static constexpr std::string_view KEY_SENSITIVITY = "sensitivity";  // + the current car's name

  // Bonus added when the coins of a level are doubled; stores the built-in table when empty.
  static constexpr SeededIntArraySetting GetDoubleCoinsBonus{"GetDoubleCoinsBonus",
                                                             &doubleCoinsBonusSeed};

  // Built-in tables used while the server's copy is missing.
  static constexpr std::array<std::int32_t, 5> revive_coins_exp{200, 300, 400, 500, 600};
  static constexpr std::array<std::string_view, 30> dailyRewards{
      "coins:500",   "coins:750",   "coins:1000",  "coins:1250",  "coins:1500",  "coins:1750",
      "coins:2000",  "coins:2350",  "coins:2700",  "coins:3050",  "coins:3400",  "coins:3750",
      "coins:4100",  "coins:4450",  "coins:4950",  "coins:5450",  "coins:5950",  "coins:6450",
      "coins:6950",  "coins:7450",  "coins:7950",  "coins:8700",  "coins:9450",  "coins:10200",
      "coins:10950", "coins:11700", "coins:12450", "coins:13200", "coins:13950", "coins:14700"};
  static constexpr const std::array<std::string_view, 30>& dailyRewards_alternate = dailyRewards;
  // Steering factor of each tilt step. 0.7 is missing and 1.6 follows 1.1, as players know it.
  static constexpr std::array<float, 12> sensitivity{0.4f, 0.5f, 0.6f, 0.8f, 0.9f, 1.0f,
                                                     1.1f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};

  static constexpr int DefaultCoinBalance = 2000;  // a new player who starts offline
  static constexpr float XPMultiplier = 0.1f;      // XP per star
  static constexpr int noOfLevelsInPravel = 100;
  static constexpr int noOfLevelsInNighDriving = 25;
  static constexpr int noOfLevelsInChallenges = 25;
  static constexpr std::string_view summerSaleStartTime = "2018:06:22:16:43:00";
  static constexpr std::string_view PNSID = "101";
  static constexpr std::string_view RateUsLink = "https://kerbside.example/store";

  // Achievement ids of the game-services project.
  static constexpr std::string_view ACH_Safety_First = "KBachSafetyFirst01";
  static constexpr std::string_view ACH_Quick_Learner = "KBachQuickLearn002";
  static constexpr std::string_view ACH_Pro_Driver = "KBachProDriver0003";
  static constexpr std::string_view ACH_Collector = "KBachCollector0004";
  static constexpr std::string_view ACH_Mark_Of_Excellence = "KBachExcellence005";
  static constexpr std::string_view ACH_City_Driver = "KBachCityDriver006";
  static constexpr std::string_view ACH_Owned_It = "KBachOwnedIt000007";
  static constexpr std::string_view ACH_Color_It = "KBachColorIt000008";
  static constexpr std::string_view ACH_License_Holder = "KBachLicense000009";

  struct AdvertisingInfo {
    std::string id;
    bool limitTracking = false;
  };
  // The start-up step: the current car's tilt step, then the advertising id when the platform
  // has one (nullopt: the query failed; the tilt step still counts).
  static void Start(const std::optional<AdvertisingInfo>& advertising);

  // Revive price for the revive number `count` (0 based); an index past the table takes its
  // last price, a negative one the first.
  static int GetReviveCoinsExp(int count);
  // Daily reward text ("coins:500", maybe "car:NAME") of day 0 to 29; other days take the
  // nearest day, a day missing from a short stored table the built-in one.
  static std::string GetDailyReward(int day);
  static std::string GetDailyRewardAlternate(int day);
  static bool DailyRewardAvailable();
  // coinsWon plus a bonus picked by `range(0, n)`, which returns an index in [0, n).
  static int GetDoubleCoinAmount(int coinsWon, const std::function<int(int, int)>& range);
  // Books a spend against the bought and earned parts; returns "BOUGHT" or "EARNED".
  static std::string IsCoinsBought(int amount);
  static std::string GetCurrentChapterName();
  static std::string GetCurrentChapterFormattedString();
  // Today's date, local time, in the short form "M/D/YYYY".
  static std::string GetCurrentDate(std::chrono::system_clock::time_point now);
  static bool AskForReview(int stars);
  // True while the device reports some network reachability.
  static bool IsInternetAvailable();
  // The short toast "Internet not available" (no screen shows it).
  static void ShowNoInternetPopup();
  // The steering factor of the current tilt step (a step outside the table takes the nearest).
  static float SteeringFactor();

  static void resetStatics() { run = ZelRunState{}; }
};

}  // namespace game
