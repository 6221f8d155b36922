#pragma once
// What the game shares across scenes for one run only; nothing here is stored. Every field
// starts as written here, and a new run in the same process starts from a fresh copy.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state/zel_enums.h"

namespace game {

struct ZelRunState {
  using Clock = std::chrono::system_clock;

  // Where the player is and what is being played.
  GameStates gameState = GameStates::GAME_STATE_NONE;
  ZelEnums::ChapterMode curMode = ZelEnums::ChapterMode::PRAVEL;
  ZelEnums::SeasonsMode curSeason = ZelEnums::SeasonsMode::FOG;
  ZelEnums::FreeDriveMode CurFreeDriveMode = ZelEnums::FreeDriveMode::DAY;
  std::string freeDriveModeString;  // "Day", "Dusk" or "Night"
  bool isMissionMode = false;
  bool isPlayingFreeDrive = false;
  std::string DirectLevel_FromCarUnlock;
  bool levelFromWhere = false;
  Clock::time_point levelStartTime{};

  // The current and the last level.
  int noOfRulesNotFollowed = 0;
  int currentStarCount = 0;
  float XPEarned = 0;
  int bonusCoinsEarned = 0;
  bool isLevelRewarded = false;
  int rewardedCoinsEarned = 0;
  int totalCoinsRewarded = 0;
  bool doubleCoins = false;
  bool isDoubleCoin = false;
  bool Level_win_lose = false;  // true: won
  bool gameOverByPedestrian = false;
  int reviveCounter = 0;  // raised only while below 4
  bool GA_ReviveUsedCoins = false;
  bool GA_ReviveUsedVideo = false;

  // Which screen opened the garage or the shop, for the way back.
  bool GarageFromLevelSelect = false;
  bool GarageFromLevelEnd = false;
  bool GarageFromPravel = false;
  bool GarageFromPause = false;
  bool GarageFromFreeDrive = false;
  std::string garageComingFrom;
  std::string storeComingFrom;

  // Overlays that are open.
  bool isStoreLoaded = false;
  bool isStoreOpen = false;
  bool SettingsOpen = false;
  bool DailyRewardOpen = false;
  bool isRewardedScreenOpen = false;
  bool ShowingDailyRewardsFromFreeGift = false;
  bool isRewardAvailable = false;
  bool isRewardFromStore = false;
  bool noInternetPopupShown = false;
  bool isIntroXPAnimPlayed = false;
  bool isGarageGreeting = false;
  bool GA_LastUnlockedLevelOFMission = false;

  // Downloads and ads.
  bool isLevelDynamicDataLoaded = false;
  bool isCarsDynamicDataLoaded = false;
  bool stopAutoDownload = false;
  bool isCacheingFromGarage = false;
  bool isInterstitialLoaded = false;
  bool isInterstitialRequested = false;
  std::string advertisingID;
  std::string advertising_ID;
  bool limitTracking = false;
  bool isPNSURLOpened = false;

  // Tables and values that change while the game runs.
  std::vector<std::int32_t> DoubleCoinsBonus{10, 20, 25, 30, 50};  // the server may replace it
  int tiltSensitivity = 5;       // a step of the sensitivity table; the car's own step after start
  float ApplicationVersion = 0;  // set by the bootstrap
  std::string dynamicDataLink =
      "https://promo.kerbside.example/games/init?game_id=kerbside";  // --server replaces the host
};

}  // namespace game
