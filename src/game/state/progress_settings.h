/*
 * Declares the stored keys of the player's state, each with its type and the value read while the
 * key is absent. The declarations are compile-time constants and hold no player data: get() asks
 * the settings store each time, and set() writes there and saves at once unless the line says
 * kNoSave. Code that changes several values together can use write() on the plain settings and let
 * one final set() save them all. The key text ties a line to existing saves, so changing it makes
 * the stored value unreachable, while renaming only the C++ member does not.
 */
#pragma once
// The player's progress, unlocks, one-time prompts and options. None of these comes from the
// server. Per-level keys live with the progress queries, per-car keys with the garage.
#include "game/state/setting.h"

namespace game {

struct ProgressSettings {
  // Garage positions of the catalogue and days of the daily rewards, for the default arrays.
  static constexpr std::size_t kGarageCars = 49;
  // Sizes the default array of DayDailyRewardCollected, whose indexes therefore run from 0 to 29.
  static constexpr std::size_t kDailyRewardDays = 30;

  // Progress and counters.
  static constexpr Setting<int> LastUnlockedLevel{"LastUnlockedLevel", 2};
  static constexpr Setting<int> LastUnlockedLevelMission{"LastUnlockedLevelMission", 2};
  static constexpr Setting<int> GamePlayCounter{"GamePlayCounter", 0};
  // add(1) on a counter like this reads, adds and saves the whole store, so count once per event
  // and not once per frame.
  static constexpr Setting<int> GamePlayWinCounter{"GamePlayWinCounter", 0};
  static constexpr Setting<int> SessionCounter{"SessionCounter", 0};
  static constexpr Setting<int> totalStarCount{"totalStarCount", 0};
  static constexpr Setting<int> totalXPCount{"totalXPCount", 0};
  // Float settings have no add(), which exists for integers only; change them with get() followed
  // by set().
  static constexpr Setting<float> previousXP{"previousXP", 0.0f};
  static constexpr Setting<float> previousXPFloat{"previousXPFloat", 0.0f};
  static constexpr Setting<int> previousXPInterimInt{"previousXPInterimInt", 0};
  // A plain integer setting, so a negative value is stored as given, unlike the two coin parts
  // below.
  static constexpr Setting<int> TotalCreditsEarned{"TotalCreditsEarned", 0};
  // Reads 0 while absent and never stores less than 0: with 30 stored, add(-50) leaves 0.
  // CoinSetting has no write(), so each change saves at once.
  static constexpr CoinSetting CoinsEarned{"CoinsEarned"};
  static constexpr CoinSetting CoinsBought{"CoinsBought"};
  // Starts at -1, so the first add(1) gives 0 and the second gives 1. set() and add() do not save
  // here; a new count can be lost if the game is killed before something else saves.
  static constexpr Setting<int> LostLevelCount{"LostLevelCount", -1, kNoSave};
  static constexpr Setting<std::string> lastPlayedLevel{"lastPlayedLevel", ""};
  static constexpr Setting<std::string> lastUnlockedLevelGA{"lastUnlockedLevelGA", ""};
  static constexpr Setting<float> oldAppVersion{"oldAppVersion", 0.0f};
  static constexpr Setting<int> NoOFAdsWatched{"NoOFAdsWatched", 0};
  static constexpr Setting<int> NoOFAdsWatchedForCoins{"NoOFAdsWatchedForCoins", 0};
  static constexpr Setting<int> noOfAdsWatchedToDoubleCoins{"noOfAdsWatchedToDoubleCoins", 0};

  // Mode unlocks and garage features.
  static constexpr Setting<bool> ChallengesUnlocked{"IsChallengesUnlocked", false};
  // The key starts with "Is" although the member name does not; the same holds for the lines
  // directly above and below. Code that reaches the store by key must use the longer form.
  static constexpr Setting<bool> NightUnlocked{"IsNightUnlocked", false};
  static constexpr Setting<bool> FreeDriveUnlocked{"IsFreeDriveUnlocked", false};
  static constexpr Setting<bool> UnlockPopupShownChallenges{"UnlockPopupShownChallenges", false};
  static constexpr Setting<bool> UnlockPopupShownNight{"UnlockPopupShownNight", false};
  static constexpr Setting<bool> IsColorPickerPurchased{"IsColorPickerPurchased", false};
  static constexpr Setting<bool> CarUnlockBlip{"CarUnlockBlip", false};
  static constexpr Setting<int> CarUnlockPopUpNumber{"CarUnlockPopUpNumber", 0};
  // get() hands out a copy, so marking one car takes three steps: read the array, change the
  // element at the car's garage position, and pass the whole array to set(), which saves.
  static constexpr BoolArraySetting isCarUnlockPopUpShown{"isCarUnlockPopUpShown", false,
                                                          kGarageCars};
  // Uses the same length as the array above, so both defaults cover positions 0 to 48. Here the
  // elements are integers that start at 0.
  static constexpr IntArraySetting CarWithinRangePopupShownForCar{"CarWithinRangePopupShownForCar",
                                                                  0, kGarageCars};
  static constexpr Setting<int> Last_Current_Index{"Last_Current_Index", 30};
  static constexpr Setting<int> InterimScreenCarIAPTextCount{"InterimScreenCarIAPTextCount", 0};
  static constexpr Setting<bool> PinkLamboAfterSlider{"PinkLamboAfterSlider", false};
  static constexpr BoolArraySetting DayDailyRewardCollected{"DayDailyRewardCollected", false,
                                                            kDailyRewardDays};

  // Rate-us and review prompts.
  static constexpr Setting<int> RateUs_3_StarCountDay_1{"RateUs_3_StarCountDay_1", 0};
  static constexpr Setting<int> RateUs_3_StarCountDay_2{"RateUs_3_StarCountDay_2", 0};
  static constexpr Setting<int> RateUs_3_StarCountDay_3{"RateUs_3_StarCountDay_3", 0};
  static constexpr Setting<bool> RateUs_3_StarPopupShownDay_1{"RateUs_3_StarPopupShownDay_1",
                                                              false};
  static constexpr Setting<bool> RateUs_3_StarPopupShownDay_2{"RateUs_3_StarPopupShownDay_2",
                                                              false};
  static constexpr Setting<bool> RateUs_3_StarPopupShownDay_3{"RateUs_3_StarPopupShownDay_3",
                                                              false};
  static constexpr Setting<int> RateUsPopupCount{"RateUsPopupCount", 0};
  static constexpr Setting<bool> RateUsDone{"RateUsDone", false};
  static constexpr Setting<int> AskedForReviewCounter{"AskedForReviewCounter", 0};
  static constexpr Setting<int> gameplaysAfter3Stars{"gameplaysAfter3Stars", 0};

  // Options and choices. The tilt step is stored per car: "sensitivity" + car name.
  static constexpr Setting<int> CurrentControl{"CurrentControl", 0};  // 0 wheel, 1 buttons, 2 tilt
  static constexpr Setting<bool> ControlsFlipped{"ControlsFlipped", false};
  static constexpr Setting<bool> IsManualTransmission{"IsManualTransmission", false};
  // The default of true applies only while the key is absent. Once stored, 1 reads as on and any
  // other number as off.
  static constexpr Setting<bool> ABSOn{"ABSOn", true};
  // Nothing here limits the range, so the caller must keep to it. The default 6 gives 6 / 6 = 1,
  // and a stored 3 gives 0.5.
  static constexpr Setting<float> sfx{"sfx", 6.0f};  // volume 0 to 6, applied as value / 6
  static constexpr Setting<float> music{"music", 6.0f};
  static constexpr Setting<std::string> CurrentlyChosenCharacter{"CurrentlyChosenCharacter", ""};
  // The car and its category are two separate keys that nothing here keeps in step. When both
  // change, write() the first and set() the second, so that one save covers the pair.
  static constexpr Setting<std::string> CurrentCar{"CurrentCar", "Ford_Mustang"};
  static constexpr Setting<std::string> CurrentCarCategory{"CurrentCarCategory", "MUSCLE"};
  static constexpr Setting<bool> ZelGDPRPopupShown{"ZelGDPRPopupShown", false};

  // Reserved keys that nothing uses yet.
  static constexpr Setting<int> StoreAccessCounter{"StoreAccessCounter", 0};
  static constexpr Setting<bool> UnlockPopupShownFreeDrive{"UnlockPopupShownFreeDrive", false};
  static constexpr Setting<int> freeDriveMode{"freeDriveMode", 0};
  static constexpr Setting<int> DownloadingTextCount{"DownloadingTextCount", 0};
  static constexpr Setting<int> TimesUpdatePopupShown{"TimesUpdatePopupShown", 0};
};

}  // namespace game
